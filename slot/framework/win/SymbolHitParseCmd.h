#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/win/SymbolHitSettingCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The landing plan of one spin, made when the result arrives: which cells play a landing clip,
// at which reel's stop each symbol's animations start or end, the per-reel hit, stop and
// slow-motion sounds, and the reels that slow down.
class SymbolHitParseCmd : public ICommand {
public:
    std::shared_ptr<ReelProxy> reelProxy;             // injected
    std::shared_ptr<IReelDataSource> reelDataSource;  // injected: the screen and the maximum-trigger flag
    std::shared_ptr<SymbolHitSettingCollection> symbolHitSettingCollection;
    bool failToMatch = false;
    int32_t symbolMatchCount = 0;
    int32_t hitSoundSetCount = 0;

    void Execute(engine::Behaviour* host) override;

    virtual void OnSpinDataSetup();
    virtual bool ParseSymbolHit(const SymbolHitSetting& setting, const std::vector<std::vector<int32_t>>& screenSymbol,
                                int32_t x, int32_t y, bool& matchSymbolInReel);
    virtual void ParseHitSound(const SymbolHitSetting& setting, int32_t x, int32_t y);
    virtual void ParseSlowMotion(const SymbolHitSetting& setting, int32_t x);
    virtual void ParseExtraSetting(const SymbolHitSetting& setting, int32_t x);
    virtual void ResetVariable();
    static int32_t ReelLeft(const std::vector<bool>& checkReel, int32_t currentReel);

protected:
    // The hit sound of cell (x, y) and whether it replaces the reel's stop sound; advances the
    // count of sounds chosen for the setting.
    void ChooseHitSound(const SymbolHitSetting& setting, int32_t x, std::string& sound, bool& overrideDamping);
    // Writes `sound` to the stop sounds or the hit sounds of the rolling record at `index`.
    void StoreHitSound(int32_t index, bool overrideDamping, const std::string& sound);

    std::vector<std::vector<int32_t>> screenSymbol_;  // the screen being planned
};

}  // namespace Korvane::Slot
