#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Free scene's Idle: a short pause between free rounds, which a press cuts short. The first
// round after the start board does not wait.
class FreeIdleFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    float delayTime = 0.8f;
    engine::Tween timerTween;  // the pause under way

    FreeIdleFlowCmd() = default;
    FreeIdleFlowCmd(const FreeIdleFlowCmd&) = delete;
    FreeIdleFlowCmd& operator=(const FreeIdleFlowCmd&) = delete;
    // A pending pause calls back into the command: it goes with it.
    ~FreeIdleFlowCmd() override;

    void Execute(engine::Behaviour* host) override;
    void OnSpinDown();

private:
    void NextRound();
};

}  // namespace Korvane::Slot
