#include "bingo/common/CustomTweenFloat.h"

#include "bingo/common/TimmerStorage.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTweenFloat, "Korvane.Bingo.Common.CustomTweenFloat") {
    using C = Korvane::Bingo::Common::CustomTweenFloat;
    type.Base<Behaviour>()
        .Field("repeatType", static_cast<Korvane::Bingo::Common::CustomTween::ERepeatType C::*>(&C::repeatType))
        .Field("m_UseCurve", static_cast<bool C::*>(&C::m_UseCurve))
        .Field("m_Curve", static_cast<engine::AnimationCurve C::*>(&C::m_Curve))
        .Field("m_LimitTime", static_cast<float C::*>(&C::m_LimitTime))
        .Field("m_OriginValue", static_cast<float C::*>(&C::m_OriginValue))
        .Field("m_TargetValue", static_cast<float C::*>(&C::m_TargetValue));
}

namespace Korvane::Bingo::Common {

CustomTweenFloat* CustomTweenFloat::CreateTweenFloat(float beginValue, float targetValue, float time,
                                                     Delegate<void(float)> updateMethod, Delegate<void()> finishMethod) {
    CustomTweenFloat* tween = CreateUnderTimmerStorage("CustomTweenFloat")->AddComponent<CustomTweenFloat>();
    tween->m_LimitTime = time;
    tween->m_OriginValue = beginValue;
    tween->m_TargetValue = targetValue;
    tween->m_FinishMethod.Add(std::move(finishMethod));
    tween->m_UpdateMethod.Add(std::move(updateMethod));
    GameObject* holder = tween->gameObject();
    tween->m_FinishMethod.Add([holder] { Object::Destroy(holder); });
    return tween;
}

float CustomTweenFloat::SetTweenValue(float t) {
    if (t >= 1.0f) return m_TargetValue;
    if (t <= 0.0f) return m_OriginValue;
    return m_OriginValue + (m_TargetValue - m_OriginValue) * t;
}

}  // namespace Korvane::Bingo::Common
