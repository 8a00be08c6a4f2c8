/*
 * Passes a configured key to the transition model each time a scatter triggers. The listener mark
 * in the registration ties OnFreeGameTrigger to that message; Execute makes no choice itself and
 * only sets the lazy flag.
 */
#include "slot/framework/ui/ChangeTransitionCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"

namespace Korvane::Slot {

namespace {
// Sent by the scatter-trigger commands of the win presentation.
constexpr const char* ON_SCATTER_TRIGGER = WinEvent::ON_SCATTER_TRIGGER;
}  // namespace

void ChangeTransitionCmd::Execute(engine::Behaviour*) { isLazy = true; }

void ChangeTransitionCmd::OnFreeGameTrigger() {
    // The key goes on as it stands, even when empty; without an injected proxy the trigger has no
    // effect.
    if (transitionProxy) transitionProxy->SetNextTransition(freeGameTriggerKey);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ChangeTransitionCmd, "Korvane.Slot.ChangeTransitionCmd") {
    using Korvane::Slot::ChangeTransitionCmd;
    type.Base<Korvane::ICommand>()
        .Field("freeGameTriggerKey", &ChangeTransitionCmd::freeGameTriggerKey)
        .Field("transitionProxy", &ChangeTransitionCmd::transitionProxy, {{"inject"}})
        .Method("OnFreeGameTrigger", &ChangeTransitionCmd::OnFreeGameTrigger,
                {MessageListenerAttribute(Korvane::Slot::ON_SCATTER_TRIGGER)});
}
