#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

// Binds the button on its object to a handler by name, as layouts bind their buttons: a click
// sends `MethodName` to `Receiver`, with `Argument` when one is given (a text argument, such as
// the button's own name for panels that tell their buttons apart that way).
class ButtonMessage : public engine::Behaviour {
public:
    ButtonMessage() = default;
    ButtonMessage(const ButtonMessage& other) = default;

    engine::Ref<engine::GameObject> Receiver;
    std::string MethodName;
    std::string Argument;

protected:
    void Awake() override;

private:
    void OnClick();
};
