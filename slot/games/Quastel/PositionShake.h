#pragma once

#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace Korvane::Slot::Quastel {

// Shakes `transform` about where it stands for `seconds` at full `strength` (no fade-out),
// `vibrato` swings a second, then puts it back and calls `done`. Unscaled time, with the
// transform as the tween's target.
engine::Tween ShakePosition(engine::Transform* transform, float seconds, const engine::Vector3& strength,
                            int32_t vibrato, std::function<void()> done);

}  // namespace Korvane::Slot::Quastel
