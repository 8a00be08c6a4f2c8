#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/runtime/Vector.h"

#include <vector>

namespace Korvane::Slot::Ferrowen {

// The scene gives each of the views' curves as its keys, (time, value) each, with flat tangents.
inline engine::AnimationCurve CurveOf(const std::vector<engine::Vector2>& keys) {
    std::vector<engine::Keyframe> frames;
    for (const engine::Vector2& key : keys) frames.emplace_back(key.x, key.y);
    return engine::AnimationCurve(std::move(frames));
}

}  // namespace Korvane::Slot::Ferrowen
