/*
 * Runs the object along the points of pathArray in an endless restarting tween, placing it on the
 * first point before the tween starts. Stop ends the run together with the transform's other
 * tweens.
 */
#include "slot/games/Wexalon/WexalonPathPlayer.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Wexalon {

void WexalonPathPlayer::Play() {
    gameObject()->SetActive(true);
    if (pathArray.empty()) return;
    // A repeated Play must end the earlier loop first, or two endless tweens would write the same
    // position.
    Stop();
    transform()->SetPosition(pathArray.front());
    engine::Transform* moved = transform();
    engine::Ref<engine::Transform> ref(moved);
    // Getter and setter go through the Ref at each call instead of a raw pointer, because the
    // tween has no end of its own.
    tween = engine::TweenPath([ref] { return engine::detail::LiveTransform(ref).position(); },
                              [ref](const engine::Vector3& v) { engine::detail::LiveTransform(ref).SetPosition(v); },
                              pathArray, duration, engine::PathType::CatmullRom, 10)
                .SetTarget(moved)
                .SetLoops(-1, engine::LoopType::Restart);
}

void WexalonPathPlayer::Stop() {
    if (tween.IsActive()) tween.Kill();
    tween = {};
    // Killing by transform also reaches tweens that the stored handle does not hold.
    engine::Tweens::Kill(transform());
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonPathPlayer, "Korvane.Slot.Wexalon.WexalonPathPlayer") {
    using Korvane::Slot::Wexalon::WexalonPathPlayer;
    type.Base<engine::Behaviour>()
        .Field("spriteRenerder", &WexalonPathPlayer::spriteRenerder)
        .Field("pathArray", &WexalonPathPlayer::pathArray)
        .Field("duration", &WexalonPathPlayer::duration);
}
