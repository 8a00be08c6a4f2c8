#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

// Flips a scene object on or off; buttons call it with the object as argument.
class SwitchToggle : public engine::Behaviour {
public:
    SwitchToggle() = default;
    SwitchToggle(const SwitchToggle& other) = default;
    void ChangeToggleButton(engine::GameObject* go);
};
