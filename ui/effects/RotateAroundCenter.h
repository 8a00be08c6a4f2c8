#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

// Orbits a centre object about the world up axis (these objects are not rotated).
class RotateAroundCenter : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> center;
    float speed = 5;
    RotateAroundCenter() = default;
    RotateAroundCenter(const RotateAroundCenter& other) = default;

protected:
    void Update() override;
};
