/*
 * Turns a click on the object's button into a message sent by method name, so a layout can choose
 * the handler without code.
 */
#include "app/lobby/ButtonMessage.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

void ButtonMessage::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Delegate<void()>::Bind(this, &ButtonMessage::OnClick));
}

void ButtonMessage::OnClick() {
    // Without a Receiver the message goes to the button's own object.
    engine::GameObject* receiver = Receiver ? Receiver.Get() : gameObject();
    if (!receiver || MethodName.empty()) return;
    // Empty means no argument, so a handler cannot be sent an empty text.
    if (Argument.empty())
        receiver->SendMessage(MethodName);
    else
        receiver->SendMessage(MethodName, engine::Any(Argument));
}

ENGINE_TYPE(ButtonMessage, "ButtonMessage") {
    type.Base<engine::Behaviour>()
        .Field("Receiver", &ButtonMessage::Receiver)
        .Field("MethodName", &ButtonMessage::MethodName)
        .Field("Argument", &ButtonMessage::Argument);
}
