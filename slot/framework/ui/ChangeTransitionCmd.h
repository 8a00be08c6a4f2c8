#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/ui/TransitionProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// Chooses the free-game trigger's transition animation whenever a scatter triggers while the
// command is bound. It never holds up its state.
class ChangeTransitionCmd : public ICommand {
public:
    std::string freeGameTriggerKey;
    std::shared_ptr<TransitionProxy> transitionProxy;  // injected

    // Counts as complete without leaving the bus, so it keeps hearing the trigger until its
    // state ends (or for good when persistent).
    void Execute(engine::Behaviour* host) override;
    void OnFreeGameTrigger();
};

}  // namespace Korvane::Slot
