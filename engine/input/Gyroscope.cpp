/*
 * Holds the gyroscope's switch and rate in one static that the accessors share and the registered
 * module's callback puts back to defaults.
 */
#include "engine/input/Gyroscope.h"

#include "engine/loop/Engine.h"

namespace engine {

namespace {
struct GyroState {
    bool enabled = false;
    Vector3 rate;
};

GyroState& Gyro() {
    static GyroState state;
    return state;
}

// The initializer registers the module during static initialization; the constant exists just to
// run it.
[[maybe_unused]] const bool kGyroscopeModule = [] {
    Engine::AddModule({"Gyroscope", FramePhase::Input, nullptr, [] { Gyro() = GyroState{}; }});
    return true;
}();
}  // namespace

bool Gyroscope::enabled() { return Gyro().enabled; }
void Gyroscope::SetEnabled(bool enabled) { Gyro().enabled = enabled; }
// A rate injected while switched off is kept, and shows once it is switched on.
Vector3 Gyroscope::rotationRateUnbiased() { return Gyro().enabled ? Gyro().rate : Vector3{}; }
void Gyroscope::InjectRotationRate(const Vector3& radiansPerSecond) { Gyro().rate = radiansPerSecond; }

}  // namespace engine
