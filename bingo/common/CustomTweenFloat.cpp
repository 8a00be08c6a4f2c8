/*
 * Interpolates a float and hands each value to the update callback, changing nothing on its own
 * object. The factory's object exists just to run the tween.
 */
#include "bingo/common/CustomTweenFloat.h"

#include "bingo/common/TimmerStorage.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTweenFloat, "Korvane.Bingo.Common.CustomTweenFloat") {
    using C = Korvane::Bingo::Common::CustomTweenFloat;
    C::DescribeFields(type.Base<Behaviour>());
}

namespace Korvane::Bingo::Common {

CustomTweenFloat* CustomTweenFloat::CreateTweenFloat(float beginValue, float targetValue, float time,
                                                     Delegate<void(float)> updateMethod,
                                                     Delegate<void()> finishMethod) {
    CustomTweenFloat* tween = CreateUnderTimmerStorage("CustomTweenFloat")->AddComponent<CustomTweenFloat>();
    tween->m_LimitTime = time;
    tween->m_OriginValue = beginValue;
    tween->m_TargetValue = targetValue;
    tween->m_FinishMethod.Add(std::move(finishMethod));
    tween->m_UpdateMethod.Add(std::move(updateMethod));
    GameObject* holder = tween->gameObject();
    // Added last so that the caller's callback comes before it.
    tween->m_FinishMethod.Add([holder] { Object::Destroy(holder); });
    return tween;
}

float CustomTweenFloat::SetTweenValue(float t) {
    // The formula can miss the target through rounding: from 100000000 to 1 the float difference
    // rounds to -100000000 and the sum gives 0. Curve values outside 0 to 1 are held to the ends
    // as well.
    if (t >= 1.0f) return m_TargetValue;
    if (t <= 0.0f) return m_OriginValue;
    return m_OriginValue + (m_TargetValue - m_OriginValue) * t;
}

}  // namespace Korvane::Bingo::Common
