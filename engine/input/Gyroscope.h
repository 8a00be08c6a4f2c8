#pragma once

#include "engine/runtime/Vector.h"

namespace engine {

// The device's gyroscope as plain state: a presenter or a test injects the rotation rate, and the
// game reads it as it would read the device. It reads zero while switched off. Engine::Reset
// switches it off and clears the rate.
class Gyroscope {
public:
    static bool enabled();
    static void SetEnabled(bool enabled);
    // Radians per second about each axis, with the drift removed.
    static Vector3 rotationRateUnbiased();

    static void InjectRotationRate(const Vector3& radiansPerSecond);
};

}  // namespace engine
