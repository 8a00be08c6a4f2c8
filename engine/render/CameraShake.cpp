/*
 * Moves its object through a fixed cycle of five offsets around a saved rest position. Shake saves
 * that position and enables the component; Update counts the time down, places the object, and at
 * the end restores it and disables the component.
 */
#include "engine/render/CameraShake.h"

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CameraShake::Shake(float seconds) {
    // A shake started during another keeps the first rest position; reading it again would save a
    // displaced one.
    if (secondsLeft_ <= 0) rest_ = transform()->position();
    secondsLeft_ = seconds;
    SetEnabled(true);
}

void CameraShake::Update() {
    if (secondsLeft_ <= 0) {
        SetEnabled(false);
        return;
    }
    secondsLeft_ -= Time::deltaTime();
    if (secondsLeft_ <= 0) {
        transform()->SetPosition(rest_);
        SetEnabled(false);
        return;
    }
    // A fixed pattern rather than noise, so that a shake repeats exactly.
    static constexpr float pattern[][2] = {{1, 0}, {-1, 1}, {0, -1}, {1, 1}, {-1, -1}};
    const auto& offset = pattern[step_++ % 5];
    transform()->SetPosition(rest_ + Vector3{offset[0], offset[1], 0} * amount);
}

}  // namespace engine

ENGINE_TYPE(engine::CameraShake, "engine.CameraShake") {
    type.Base<engine::Behaviour>().Field("amount", &engine::CameraShake::amount);
}
