#include "bingo/common/CustomTweenScale.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTweenScale, "Korvane.Bingo.Common.CustomTweenScale") {
    using C = Korvane::Bingo::Common::CustomTweenScale;
    type.Base<Behaviour>()
        .Field("repeatType", static_cast<Korvane::Bingo::Common::CustomTween::ERepeatType C::*>(&C::repeatType))
        .Field("m_UseCurve", static_cast<bool C::*>(&C::m_UseCurve))
        .Field("m_Curve", static_cast<engine::AnimationCurve C::*>(&C::m_Curve))
        .Field("m_LimitTime", static_cast<float C::*>(&C::m_LimitTime))
        .Field("m_OriginValue", static_cast<engine::Vector3 C::*>(&C::m_OriginValue))
        .Field("m_TargetValue", static_cast<engine::Vector3 C::*>(&C::m_TargetValue));
}

namespace Korvane::Bingo::Common {

Vector3 CustomTweenScale::SetTweenValue(float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    transform()->SetLocalScale(m_OriginValue + (m_TargetValue - m_OriginValue) * k);
    return Vector3::zero();
}

}  // namespace Korvane::Bingo::Common
