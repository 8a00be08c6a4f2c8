/*
 * Passes reel events on to the slow-motion view and does nothing while there is none. A reel stop
 * starts the effects of the reels slowing at that moment, and damping ends those that play.
 */
#include "slot/framework/win/SlowMotionFXMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/win/SlowMotionFX.h"

namespace Korvane::Slot {

void SlowMotionFXMediator::ShowSlowMotionFX() {
    if (view) view->ShowSlowMotionFX();
}

void SlowMotionFXMediator::ShowEndFX() {
    if (view) view->ShowEndFX();
}

// The all-stop runs the same swap as damping, to catch an effect that is still playing when the
// last reel has stopped.
void SlowMotionFXMediator::ShowEndSlowMotionFX() { ShowEndFX(); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SlowMotionFXMediator, "Korvane.Slot.SlowMotionFXMediator") {
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::SlowMotionFXMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Method("ShowSlowMotionFX", &SlowMotionFXMediator::ShowSlowMotionFX, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("ShowEndFX", &SlowMotionFXMediator::ShowEndFX, {L(ReelEvent::ON_SINGLE_REEL_DAMPING)})
        .Method("ShowEndSlowMotionFX", &SlowMotionFXMediator::ShowEndSlowMotionFX, {L(ReelEvent::ON_ALL_REEL_STOP)});
}
