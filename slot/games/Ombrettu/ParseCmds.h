#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/SceneController.h"
#include "slot/framework/win/LuckyWinParserCmd.h"
#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/games/Ombrettu/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot {
class AutoPlayProxy;
class BalanceProxy;
class GameStateProxy;
class RecoveryProxy;
class ReelProxy;
class ScrollingProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Ombrettu {

class Slot82_RespinViewMediator;

// Reads the extend info of every reply and replayed round into the model; the wins of a
// level-up round show the symbol after its level-up.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    FeatureExtendInfoForFreeGameResult freeExtendInfo;

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

// The feature kind a base spin starts.
class WinScatterExtraParserCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

// The free-game triggers "freeGame_02" and "freeGame_03", at the most rounds too.
class WinScatterParserCmd_Ombrettu : public WinScatterParserCmd {
public:
    void Execute(engine::Behaviour* host) override;
};

// The special wins of a spin at the front of its win list, mysteries shown as the change symbol.
class WinSpecialParserCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
};

// Near-win counts of a ways game in which a wild counts three.
class LuckyWinParserCmd_Ombrettu : public LuckyWinParserCmd {
public:
    static constexpr int32_t WILD_COUNTS = 3;

protected:
    void InitData_WayGame() override;
};

// Shows the base win; when a respin follows, asks the base view to start it and goes to the Free
// scene.
class BaseShowWinCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;    // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnScrollingEnd();
    void OnRespinTriggerComplete();

private:
    bool RespinStarts() const;
};

// Back in the base scene after a respin: the respin's ways result and win become the base spin's.
class BaseFeatureInitCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;                 // injected
    std::shared_ptr<FeatureProxy> featureProxy;                     // injected
    std::shared_ptr<ReelProxy> reelProxy;                           // injected
    std::shared_ptr<SpinProxy> spinProxy;                           // injected
    std::shared_ptr<BalanceProxy> balanceProxy;                     // injected
    std::shared_ptr<WinProxy> winProxy;                             // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;                   // injected
    std::shared_ptr<Slot82_RespinViewMediator> respinViewMediator;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSymbolSetup();
};

// A scene root that shows only for its scene and, in the Free scene, for its feature kind.
class SceneController_Ombrettu : public SceneController {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    int32_t sceneType = 0;

    void OnSceneBeforeChange() override;
    void OnSceneChange() override;
};

}  // namespace Korvane::Slot::Ombrettu
