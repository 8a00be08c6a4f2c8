#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Delegate.h"

#include <algorithm>
#include <cstdint>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Korvane::Bingo::Common {

namespace CustomTween {
// Stored in scene files; do not renumber.
enum class ERepeatType { Once = 0, Loop = 1, Revert = 2 };
}  // namespace CustomTween

// Moves one value from m_OriginValue to m_TargetValue over m_LimitTime seconds of scaled time,
// optionally eased by m_Curve, and reports every step and every end of a pass.
template <class T>
class CustomTweenBase : public engine::Behaviour {
public:
    CustomTween::ERepeatType repeatType = CustomTween::ERepeatType::Once;
    bool m_UseCurve = false;
    engine::AnimationCurve m_Curve;
    float m_LimitTime = 1.0f;
    engine::MulticastDelegate<void(T)> m_UpdateMethod;
    engine::MulticastDelegate<void()> m_FinishMethod;
    float m_CurrentTime = 0.0f;
    int32_t m_direction = 1;
    T m_OriginValue{};
    T m_TargetValue{};

    bool IsLock() const { return m_IsLock; }
    void SetIsLock(bool value) { m_IsLock = value; }
    bool m_IsRevert() const { return m_direction < 0; }

    void TweenToTarget(T origin, T target, float time, engine::Delegate<void(T)> updateMethod,
                       engine::Delegate<void()> finishMethod) {
        m_OriginValue = origin;
        m_TargetValue = target;
        m_UpdateMethod.Clear();
        m_UpdateMethod.Add(std::move(updateMethod));
        m_FinishMethod.Clear();
        m_FinishMethod.Add(std::move(finishMethod));
        m_LimitTime = time;
        SetEnabled(true);
        ResetTime();
    }

    void Play(bool isFirst) {
        ResetTime();
        m_CurrentTime = isFirst ? 1.0f : 0.0f;
        SetEnabled(true);
    }

    // Applies nothing before the first frame.
    void RevertPlay(bool isFirst) {
        m_direction = -1;
        m_CurrentTime = isFirst ? 0.0f : 1.0f;
        SetEnabled(true);
    }

    // Lists this half's scene fields on the type entry of a kind C of tween; the one place they are named.
    template <class C>
    static engine::TypeBuilder<C>& DescribeFields(engine::TypeBuilder<C>& type) {
        return type.Field("repeatType", static_cast<CustomTween::ERepeatType C::*>(&C::repeatType))
            .Field("m_UseCurve", static_cast<bool C::*>(&C::m_UseCurve))
            .Field("m_Curve", static_cast<engine::AnimationCurve C::*>(&C::m_Curve))
            .Field("m_LimitTime", static_cast<float C::*>(&C::m_LimitTime))
            .Field("m_OriginValue", static_cast<T C::*>(&C::m_OriginValue))
            .Field("m_TargetValue", static_cast<T C::*>(&C::m_TargetValue));
    }

    void ResetTime() {
        m_CurrentTime = 0.0f;
        m_direction = 1;
        m_UpdateMethod.Invoke(SetTweenValue(0.0f));
    }

    void EndTween() {
        m_FinishMethod.Invoke();
        switch (repeatType) {
            case CustomTween::ERepeatType::Once:
                SetEnabled(false);
                m_CurrentTime = 0.0f;
                break;
            case CustomTween::ERepeatType::Loop: m_CurrentTime = 0.0f; break;
            case CustomTween::ERepeatType::Revert: m_direction = -m_direction; break;
        }
    }

protected:
    CustomTweenBase() = default;
    // The value at `t` of the way, held between the two ends.
    T ValueAt(float t) const { return m_OriginValue + (m_TargetValue - m_OriginValue) * std::clamp(t, 0.0f, 1.0f); }
    // Scene values are copied; callbacks belong to the original's callers.
    CustomTweenBase(const CustomTweenBase& other)
        : Behaviour(other),
          repeatType(other.repeatType),
          m_UseCurve(other.m_UseCurve),
          m_Curve(other.m_Curve),
          m_LimitTime(other.m_LimitTime),
          m_CurrentTime(other.m_CurrentTime),
          m_direction(other.m_direction),
          m_OriginValue(other.m_OriginValue),
          m_TargetValue(other.m_TargetValue),
          m_IsLock(other.m_IsLock) {}

    // Computes the value at eased progress t and applies it.
    virtual T SetTweenValue(float t) = 0;

    void Update() override { Step(); }

    virtual void Step() {
        if (m_IsLock) return;
        const float step = m_LimitTime > 0 ? engine::Time::deltaTime() / m_LimitTime : 1.0f;
        m_CurrentTime = std::clamp(m_CurrentTime + step * static_cast<float>(m_direction), 0.0f, 1.0f);
        const float t = m_UseCurve ? m_Curve.Evaluate(m_CurrentTime) : m_CurrentTime;
        m_UpdateMethod.Invoke(SetTweenValue(t));
        if (m_CurrentTime >= 1.0f || m_CurrentTime <= 0.0f) EndTween();
    }

    bool m_IsLock = false;
};

}  // namespace Korvane::Bingo::Common
