/*
 * Moves the object between two points, in world or local space, and can turn it along the path.
 * Step lets the base move it first and then sets the yaw.
 */
#include "bingo/common/CustomTweenPositionMove.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>
#include <numbers>

using namespace engine;

ENGINE_ENUM(Korvane::Bingo::Common::EMoveType, "Korvane.Bingo.Common.EMoveType", {{0, "World"}, {1, "Local"}});

ENGINE_TYPE(Korvane::Bingo::Common::CustomTweenPositionMove, "Korvane.Bingo.Common.CustomTweenPositionMove") {
    using C = Korvane::Bingo::Common::CustomTweenPositionMove;
    C::DescribeFields(type.Base<Behaviour>())
        .Field("m_MoveType", &C::m_MoveType)
        .Field("m_RotationFollowYaw", &C::m_RotationFollowYaw);
}

namespace Korvane::Bingo::Common {

Vector3 CustomTweenPositionMove::SetTweenValue(float t) {
    const Vector3 p = ValueAt(t);
    if (m_MoveType == EMoveType::Local)
        transform()->SetLocalPosition(p);
    else
        transform()->SetPosition(p);
    return p;
}

void CustomTweenPositionMove::BackToStart() { transform()->SetPosition(m_OriginValue); }

void CustomTweenPositionMove::Step() {
    CustomTweenBase::Step();
    if (!m_RotationFollowYaw) return;
    // The yaw comes from the two ends, not the current motion, so a reverted pass faces the same
    // way. A path towards +x gives 0 degrees, one towards +z gives -90, and equal ends give 0.
    const float yaw = -std::atan2(m_TargetValue.z - m_OriginValue.z, m_TargetValue.x - m_OriginValue.x) * 180.0f /
                      std::numbers::pi_v<float>;
    transform()->SetEulerAngles(Vector3(0, yaw, 0));
}

}  // namespace Korvane::Bingo::Common
