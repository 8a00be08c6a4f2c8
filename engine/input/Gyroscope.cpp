#include "engine/input/Gyroscope.h"

#include "engine/loop/Engine.h"

namespace engine {

namespace {
struct GyroState {
    bool enabled = false;
    Vector3 rate;
};

GyroState& State() {
    static GyroState state;
    return state;
}

[[maybe_unused]] const bool kGyroscopeModule = [] {
    Engine::AddModule({"Gyroscope", FramePhase::Input, nullptr, [] { State() = GyroState{}; }});
    return true;
}();
}  // namespace

bool Gyroscope::enabled() { return State().enabled; }
void Gyroscope::SetEnabled(bool enabled) { State().enabled = enabled; }
Vector3 Gyroscope::rotationRateUnbiased() { return State().enabled ? State().rate : Vector3{}; }
void Gyroscope::InjectRotationRate(const Vector3& radiansPerSecond) { State().rate = radiansPerSecond; }

}  // namespace engine
