#pragma once

#include "core/ISetting.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <optional>

namespace Korvane::Slot {

// Tuning of a reel column. Every column copies it and changes its copy during a spin. Speeds are
// in cells per second.
class ReelSetting : public ISetting {
public:
    engine::Vector2 symbolSize{2.4f, 1.84f};  // cell width and height; the height is one pass
    float normalSpeed = 19.2f;
    float slowSpeed = 8;
    int32_t firstPassCount = 12;  // passes of column 0 after its release
    int32_t passCount = 8;        // passes of every other column after its release
    int32_t slowPassCount = 19;
    float emgStopSpeedMultiple = 2;
    float dampingDuration = 0.016f;  // seconds of the settling tween
    float slowDampingDuration = 0.064f;
    float finalSlowSpeed = 2;
    int32_t decreaseSlowCount = 3;  // last slow passes over which the speed falls to finalSlowSpeed
    std::optional<engine::AnimationCurve> dampingCurve;
    std::optional<engine::AnimationCurve> slowDampingCurve;
    bool enableAccelerate = false;
    float reelStartSpeed = 0.4f;  // fractions of normalSpeed
    float reelEndSpeed = 0.8f;
    int32_t reelStartAcceleratePass = 6;
    int32_t reelEndDeceleratePass = 2;

    ReelSetting() = default;
    ReelSetting(const ReelSetting&) = default;
};

}  // namespace Korvane::Slot
