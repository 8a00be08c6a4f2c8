#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/TransitionProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Fennick/FeatureModel.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Fennick {

// Reads the round's multiplier record when its data arrive; one that does not read is logged and
// the round keeps the multiplier shown.
class WinParse_ExtendInfoCmd_Fennick : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                // injected
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

// The scatter's anticipation: hit sounds as the second and fourth reels damp, slow motion on the
// fourth; none in the free round that reaches the most triggers.
class SymbolHitParseCmd_Fennick : public ICommand {
public:
    static constexpr int32_t FIRST_REEL = 1;
    static constexpr int32_t SECOND_REEL = 3;
    static constexpr int32_t ROWS_COUNTED = 4;

    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    int32_t needHitCount = 2;
    std::string firstHitSound = "Sound_C1Hit01";
    std::string secondHitSound = "Sound_C1Hit02";
    std::string SlowSound = "Sound_SlowMotion";

    void Execute(engine::Behaviour*) override {}
    void OnDataSetUp();
};

// In the free round that reaches the most triggers the respin wins are dropped from the list.
class MaxTriggerWininfoFilterCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;    // injected

    void Execute(engine::Behaviour* host) override;
    static bool IsRespinHit(const std::string& hit);
};

// Holds a retrigger's added spins back while the balls fly, then shows them.
class RetriggerFeatureCmd : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;                  // injected
    std::shared_ptr<SpinProxy> spinProxy;                // injected
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnScatterTriggerComplete();
    void OnRetriggerComplete();
};

// Asks the multiplier panel to show the round's multiplier and waits for it.
class SpinUpdateMultiplierCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnUpdateComplete();
};

// Chooses the key of the next scene transition; an empty key clears it.
class ChangeTransitionKeyCmd : public ICommand {
public:
    std::shared_ptr<TransitionProxy> transitionProxy;  // injected
    std::string changeKey;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Fennick
