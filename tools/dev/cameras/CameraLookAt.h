#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

// A camera circling a point on the plane z = -10 while facing its target.
class CameraLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float radius = 10;
    float vel = 5;  // radians a second

protected:
    void Update() override;
};
