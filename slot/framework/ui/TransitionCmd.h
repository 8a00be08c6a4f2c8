#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Transition state's command: closes the transition over the screen and switches to the
// scene chosen earlier once it covers the screen. Leaving the Init scene needs no animation.
class TransitionCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnTransitionShowComplete();

private:
    void ChangeScene();
};

}  // namespace Korvane::Slot
