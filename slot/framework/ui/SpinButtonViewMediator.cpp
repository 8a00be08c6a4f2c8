/*
 * Broadcasts ON_SPIN_DOWN for a click passed on by the view and for the messages bound in the type
 * registration below. Every path goes through OnSpinClick, so listeners cannot tell which input
 * caused the press.
 */
#include "slot/framework/ui/SpinButtonViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayButtonEvent.h"
#include "slot/framework/autoplay/AutoPlayProxyEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"

namespace Korvane::Slot {

void SpinButtonViewMediator::OnSpinClick() {
    if (listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void SpinButtonViewMediator::OnTouchReel() { OnSpinClick(); }

// The message comes for a change in either direction. Without the isAutoPlaying check, switching
// auto-play off would press spin as well.
void SpinButtonViewMediator::OnAutoPlayStateChange() {
    if (autoPlayProxy && autoPlayProxy->isAutoPlaying()) OnSpinClick();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SpinButtonViewMediator, "Korvane.Slot.SpinButtonViewMediator") {
    using Korvane::Slot::SpinButtonViewMediator;
    // OnTouchReel listens to two messages, so a touch on the reels and a click on the auto-play
    // button share one handler.
    type.Base<Korvane::Slot::UIViewMediator>()
        .Field("autoPlayProxy", &SpinButtonViewMediator::autoPlayProxy, {{"inject"}})
        .Method("OnTouchReel", &SpinButtonViewMediator::OnTouchReel,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_TOUCH_REEL),
                 MessageListenerAttribute(Korvane::Slot::AutoPlayButtonEvent::ON_AUTO_PLAY_BUTTON_CLICK)})
        .Method("OnAutoPlayStateChange", &SpinButtonViewMediator::OnAutoPlayStateChange,
                {MessageListenerAttribute(Korvane::Slot::AutoPlayProxyEvent::ON_AUTO_PLAY_STATE_CHANGE)});
}
