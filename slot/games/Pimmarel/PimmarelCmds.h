#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Pimmarel/FeatureProxy_Pimmarel.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Pimmarel {

// The scatter parse: the respin triggers and the free-game triggers both lead into the free
// scene; a wild among a trigger's cells shows as the wild scatter.
class WinScatterParserCmd_Pimmarel : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    WinInfo ParseScatterWinInfo(const Protocol::SpecialFeatureResult& specialFeatureResult) const;
    void TriggerRespin(WinInfo winInfo) { Trigger(std::move(winInfo)); }
    void TriggerFreeGame(WinInfo winInfo) { Trigger(std::move(winInfo)); }
    void OnScatterTriggerComplete();

private:
    void Trigger(WinInfo winInfo);
    bool waiting_ = false;
};

// Before the wins show: wild scatters show as wilds, the full-screen choice plays, and the chosen
// symbol's first win is drawn with its full-screen pictures.
class AfterScatterCmd_Pimmarel : public ICommand {
public:
    std::shared_ptr<FeatureProxy_Pimmarel> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected

    void Execute(engine::Behaviour* host) override;
    void WininfoParser();
    void OnFullAnimationComplete();
    void ChangeSymbolIDToFullSymbol();

private:
    bool waiting_ = false;
};

// A free round's music: the track of the highest round threshold it has reached, faded across.
class PrespinParserCmd_Pimmarel : public ICommand {
public:
    struct FreeGameBGMSetting {
        int32_t roundIndex = 0;
        std::string bgmName;
    };

    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::vector<FreeGameBGMSetting> setting;     // highest round index first

    void Execute(engine::Behaviour* host) override;
    void SetFreeGameBGM();
};

}  // namespace Korvane::Slot::Pimmarel
