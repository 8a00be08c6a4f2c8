#include "slot/framework/ui/SpinButtonViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/ui/UIEvent.h"

namespace Korvane::Slot {

namespace {
// Sent by the auto-play button.
constexpr const char* ON_AUTO_PLAY_BUTTON_CLICK = "AutoPlayButtonEvent.ON_AUTO_PLAY_BUTTON_CLICK";
}  // namespace

void SpinButtonViewMediator::OnSpinClick() {
    if (listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void SpinButtonViewMediator::OnTouchReel() { OnSpinClick(); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SpinButtonViewMediator, "Korvane.Slot.SpinButtonViewMediator") {
    using Korvane::Slot::SpinButtonViewMediator;
    type.Base<Korvane::Slot::UIViewMediator>().Method(
        "OnTouchReel", &SpinButtonViewMediator::OnTouchReel,
        {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_TOUCH_REEL),
         MessageListenerAttribute(Korvane::Slot::ON_AUTO_PLAY_BUTTON_CLICK)});
}
