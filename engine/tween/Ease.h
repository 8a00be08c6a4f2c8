#pragma once

namespace engine {

// The standard easing set (Robert Penner's equations).
enum class Ease {
    Unset,  // the engine's default ease (OutQuad unless changed)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for normalised time t in [0, 1]. `overshootOrAmplitude` is the Back overshoot or
// the Elastic amplitude; `period` is the Elastic period as a fraction of the duration (0 = 0.3,
// or 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace engine
