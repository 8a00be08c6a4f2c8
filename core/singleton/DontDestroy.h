#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace Core::Common {

// Keeps its object alive across scene loads.
class DontDestroy : public engine::Behaviour {
public:
    DontDestroy() = default;
    DontDestroy(const DontDestroy& other) = default;

protected:
    void Awake() override;
};

}  // namespace Core::Common
