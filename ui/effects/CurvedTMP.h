#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

// Bends a label's characters along a curve: each character is lifted by the curve's value at its
// place across the label, times the scale, and turned to the curve's slope there. The label is
// bent again whenever its text or properties, the scale or the curve's middle key change.
class CurvedTMP : public engine::Behaviour {
public:
    engine::AnimationCurve VertexCurve{{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}};
    float AngleMultiplier = 1;
    float SpeedMultiplier = 1;
    float CurveScale = 1;
    float ConstCurveScale = 1;

    CurvedTMP() = default;
    CurvedTMP(const CurvedTMP& other)
        : Behaviour(other),
          VertexCurve(other.VertexCurve),
          AngleMultiplier(other.AngleMultiplier),
          SpeedMultiplier(other.SpeedMultiplier),
          CurveScale(other.CurveScale),
          ConstCurveScale(other.ConstCurveScale) {}

    static engine::AnimationCurve CopyAnimationCurve(const engine::AnimationCurve& curve) {
        return engine::AnimationCurve(curve.keys());
    }

protected:
    void OnEnable() override;

private:
    engine::Coroutine WarpText();
    // The value of the curve's second key, which the bend watches (0 without one).
    static float watchedKey(const engine::AnimationCurve& curve);

    engine::Ref<engine::Text> m_TextComponent;
    engine::CoroutineHandle _routine;
};
