/*
 * Attaches to the Button on the same object in Awake, forwards its clicks to the receiver by
 * method name, and detaches in OnDestroy.
 */
#include "slot/framework/ui/ClickMessage.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Korvane::Slot {

void ClickMessage::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Delegate<void()>::Bind(this, &ClickMessage::OnClick));
}

void ClickMessage::OnDestroy() {
    // The delegate must name the same object and method as in Awake to match that listener; left
    // attached, the button could call a destroyed component.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().RemoveListener(engine::Delegate<void()>::Bind(this, &ClickMessage::OnClick));
}

// A receiver without the method is the scene's fault, and the send reports it.
void ClickMessage::OnClick() {
    engine::GameObject* target = receiver.Get();
    if (!target) return;
    // With sendArgument on and argument 2 the method gets 2; with it off the method gets no value,
    // whatever argument holds.
    if (sendArgument)
        target->SendMessage(methodName, engine::Any(argument));
    else
        target->SendMessage(methodName);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ClickMessage, "Korvane.Slot.ClickMessage") {
    using Korvane::Slot::ClickMessage;
    type.Base<engine::Behaviour>()
        .Field("receiver", &ClickMessage::receiver)
        .Field("methodName", &ClickMessage::methodName)
        .Field("sendArgument", &ClickMessage::sendArgument)
        .Field("argument", &ClickMessage::argument);
}
