#pragma once

#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinParseData.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Varnholt/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Varnholt {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// A free round's reel swap: the landed screen and the swapped one, both results, and the round's
// special symbol, the lowest that wins on four reels of the swapped screen.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    using Grid = SpinProxy::Grid;
    static constexpr const char* REEL_VIEW_GLOW_CLIP = "Free_ReelGlow";
    static constexpr float kScaleDuration = 0.3f;
    static constexpr int32_t kNoSymbol = -1;

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;    // injected
    Grid orginalScreenSymbol;              // the landed screen
    Grid changedScreenSymbol;              // the swapped screen
    // Set once the swap of this round has been shown; the swap-back is due or done.
    bool isChanged = false;

    const Protocol::WayGameResult& beforeChangeWayGameResult() const { return before_; }
    const Protocol::WayGameResult& afterChangeWayGameResult() const { return after_; }
    const FreeRecord& currentInfo() const { return current_; }
    int32_t specialSymbolID() const { return specialSymbolID_; }
    float scaleDuration() const { return kScaleDuration; }
    // A record is current and it names a reel.
    bool CanChangeReel() const;
    // The reel the record names, or kNoSwap.
    int32_t SwapReel() const;

    void SetRoundInfo(FreeRecord info);
    void ParseChangedSymbol();
    void ParseSpecialSymbolID();
    // How long the named reel and the last glide: 1 s for reel 0, 0.2 s less per reel after it.
    float GetTransitDuration(int32_t reelIndex) const;
    const Grid& GetScreenSymbol(bool orginal) const { return orginal ? orginalScreenSymbol : changedScreenSymbol; }
    std::string GetSpecialSymbolSound() const;
    // The wins of a ways result on `screen`; also tells the win model whether any was made.
    WinParseData ParseWinInfoByResult(const Protocol::WayGameResult& result, const Grid& screen);
    void ResetProxy() { isChanged = false; }

    // A free round's record, read once per reply (FreeRoundRecords). None for a round whose record
    // does not read; a reel outside 0 to 3 is no swap.
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override;

private:
    FreeRecord current_;
    Protocol::WayGameResult before_;
    Protocol::WayGameResult after_;
    int32_t specialSymbolID_ = kNoSymbol;
};

}  // namespace Korvane::Slot::Varnholt
