/*
 * Drives one linear 0 to 1 tween whose steps write a sine offset around the position read at the
 * call. Both callbacks share that home position and test the transform before they write to it.
 */
#include "slot/games/Quastel/PositionShake.h"

#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace Korvane::Slot::Quastel {

engine::Tween ShakePosition(engine::Transform* transform, float seconds, const engine::Vector3& strength,
                            int32_t vibrato, std::function<void()> done) {
    const engine::Ref<engine::Transform> shaken(transform);
    const engine::Vector3 home = transform ? transform->localPosition() : engine::Vector3{};
    // Whole turns over the tween: vibrato 10 for 0.5 seconds gives 5.
    const float swings = static_cast<float>(vibrato) * seconds;
    auto swing = [shaken, home, strength, swings](const float& progress) {
        if (!shaken) return;
        // Two swings out of step, so the shake does not run along a line.
        const float angle = 2.0f * std::numbers::pi_v<float> * swings * progress;
        shaken->SetLocalPosition(
            {home.x + strength.x * std::sin(angle), home.y + strength.y * std::sin(angle * 1.5f), home.z});
    };
    // The y sine can end off centre (half a turn ends it at -1), so home is written back before
    // done runs.
    auto settle = [shaken, home, done = std::move(done)] {
        if (shaken) shaken->SetLocalPosition(home);
        if (done) done();
    };
    return engine::Tweens::Value(0.0f, 1.0f, seconds, std::move(swing))
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(transform)
        .OnComplete(std::move(settle));
}

}  // namespace Korvane::Slot::Quastel
