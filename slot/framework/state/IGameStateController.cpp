/*
 * Times the change from one state to the next with a coroutine that waits for the old commands,
 * puts them to sleep and hands over at the end of the frame.
 */
#include "slot/framework/state/IGameStateController.h"

#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/IStateSetting.h"

namespace Korvane::Slot {

void IGameStateController::DoTransition(IStateSetting* setting) {
    // Drops the earlier wait, so a single transition is pending at a time.
    if (transition_) StopCoroutine(transition_);
    transition_ = StartCoroutine(ProcessStateTransition(setting));
}

engine::Coroutine IGameStateController::ProcessStateTransition(IStateSetting* setting) {
    if (setting) {
        while (!setting->isDone()) co_yield nullptr;
        setting->Sleep();
    }
    co_yield Waiter::endOffFrame;
    // Cleared before the hand-over: commands run from there may request the next change, and
    // DoTransition would otherwise stop the coroutine it is called from.
    transition_ = {};
    OnTransitionComplete();
}

void IGameStateController::ExecuteState(IStateSetting* setting) {
    setting->Reset();
    setting->Execute(this);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::IGameStateController, "Korvane.Slot.IGameStateController") {
    type.Base<engine::Behaviour>().Field("logger", &Korvane::Slot::IGameStateController::logger, {{"inject-as-value"}});
}
