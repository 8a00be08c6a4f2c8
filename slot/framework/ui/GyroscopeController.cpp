#include "slot/framework/ui/GyroscopeController.h"

#include "engine/input/Gyroscope.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

namespace {
// The new coordinate: p + step, held to min .. max.
float StepWithin(float p, float step, float min, float max) {
    if (p + step > max) return max;
    if (p + step < min) return min;
    return p + step;
}
}  // namespace

void GyroscopeController::Start() { engine::Gyroscope::SetEnabled(true); }

void GyroscopeController::Update() {
    m_gyro = engine::Gyroscope::rotationRateUnbiased();
    const engine::Vector3 p = transform()->localPosition();
    const float x = StepWithin(p.x, -m_gyro.y * smoothSpeed, MinPos.x, MaxPos.x);
    const float y = StepWithin(p.y, m_gyro.x * smoothSpeed, MinPos.y, MaxPos.y);
    posX = x - p.x;
    posY = y - p.y;
    transform()->SetLocalPosition({x, y, p.z});
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GyroscopeController, "Korvane.Slot.GyroscopeController") {
    using Korvane::Slot::GyroscopeController;
    type.Base<engine::Behaviour>()
        .Field("MaxPos", &GyroscopeController::MaxPos)
        .Field("MinPos", &GyroscopeController::MinPos)
        .Field("smoothSpeed", &GyroscopeController::smoothSpeed);
}
