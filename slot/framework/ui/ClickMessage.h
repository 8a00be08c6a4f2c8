#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace Korvane::Slot {

// Binds the Button beside it to a method by name: a click sends `methodName` to `receiver`, as a
// scene file wires its buttons to the views that own them; with `sendArgument` the method takes
// `argument` (one of several buttons that share a method, such as a pick by index).
class ClickMessage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> receiver;  // set in the scene
    std::string methodName;                    // set in the scene
    // A button of a row of like buttons (the counts of a panel's start buttons) sends its own
    // number with the message.
    bool sendArgument = false;
    int32_t argument = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};

}  // namespace Korvane::Slot
