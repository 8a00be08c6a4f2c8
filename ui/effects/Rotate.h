#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

// Spins about the world y axis at 100 degrees a second.
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 angle;
    Rotate() = default;
    Rotate(const Rotate& other) = default;

protected:
    void Start() override;
    void Update() override;
};
