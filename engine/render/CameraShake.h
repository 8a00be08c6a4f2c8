#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

namespace engine {

// Shakes its object (a camera) about where it stood for a while, then puts it back and switches
// itself off; while it is on, camera controllers leave the object alone.
class CameraShake : public Behaviour {
public:
    float amount = 0.1f;  // world units either way

    void Shake(float seconds);
    float secondsLeft() const { return secondsLeft_; }

protected:
    void Update() override;

private:
    float secondsLeft_ = 0;
    Vector3 rest_;
    int32_t step_ = 0;
};

}  // namespace engine
