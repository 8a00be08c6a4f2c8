/*
 * Drives one figure's jump: StartMove places and shows it and waits, TakeOff flies and fades it,
 * and Arrived reports the end. The delay and both tweens carry the component as their target, so a
 * disable or destroy can kill them together. flying_ holds from StartMove until Arrived, which
 * lets OnDisable tell a jump cut short from one that is over.
 */
#include "slot/games/Kestavar/Kestavar_JumpOutMove.h"

#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_JumpOutMove::Awake() {
    if (!spriteRenerder) spriteRenerder = GetComponent<engine::SpriteRenderer>();
    if (!particleRenerder) particleRenerder = GetComponentInChildren<engine::ParticleSystemRenderer>(true);
    SetTrail(false);
}

void Kestavar_JumpOutMove::OnDisable() {
    engine::Tweens::Kill(this);
    // A figure taken away before it has left still reports, so the phase waiting for it ends.
    if (flying_) Arrived();
}

void Kestavar_JumpOutMove::OnDestroy() { engine::Tweens::Kill(this); }

void Kestavar_JumpOutMove::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void Kestavar_JumpOutMove::SetTrail(bool on) {
    if (particleRenerder) particleRenerder->SetEnabled(on);
}

void Kestavar_JumpOutMove::StartMove(const engine::Vector3& to, std::function<void()> complete, int32_t side,
                                     float startJumpDelay) {
    const engine::Vector3 at = transform()->position();
    // The offset is added to wherever the figure stands, so it has to be put on its cell before
    // each StartMove, or the offsets add up. The target gets the same offset, which keeps the
    // flight parallel to the line between the two cells.
    transform()->SetPosition(at + spriteOffSet);
    SetVisible(true);
    SetTrail(false);
    if (spriteRenerder) {
        // The last flight faded the alpha to 0; white brings it back to 1.
        spriteRenerder->color = engine::Color::white();
        if (landingSprite) spriteRenerder->SetSprite(landingSprite);
    }
    on_Complete = std::move(complete);
    target = to + spriteOffSet;
    flying_ = true;
    // The two delays add up: 0.5 and 0.2 give a take-off 0.7 seconds after this call.
    engine::Tweens::DelayedCall(jumpOutDelay + startJumpDelay,
                                engine::WeakBind(this, [side](Kestavar_JumpOutMove& move) { move.TakeOff(side); }))
        .SetTarget(this);
}

void Kestavar_JumpOutMove::TakeOff(int32_t side) {
    SetTrail(true);
    // Side 1 is right and 0 is left. With another value, or an empty field, the material already
    // set stays; the picture below follows the same rule.
    const std::shared_ptr<engine::Material> trail = side == 1 ? rightMat : side == 0 ? leftMat : nullptr;
    if (particleRenerder && trail) particleRenerder->SetMaterial(trail);
    if (spriteRenerder) {
        const std::shared_ptr<engine::Sprite> picture = side == 1 ? rightSprite : side == 0 ? leftSprite : nullptr;
        if (picture) spriteRenerder->SetSprite(picture);
        engine::Ref<engine::SpriteRenderer> sprite = spriteRenerder;
        engine::Tweens::Value(1.0f, 0.0f, jumpOutDuration, [sprite](float alpha) {
            if (sprite) sprite->color.a = alpha;
        }).SetTarget(this);
    }
    engine::TweenMove(transform(), target, jumpOutDuration)
        .OnComplete(engine::WeakBind(this, &Kestavar_JumpOutMove::Arrived))
        .SetTarget(this);
}

void Kestavar_JumpOutMove::Arrived() {
    // Cleared before the callback runs, so a callback that hides the figure does not report a
    // second time through OnDisable.
    flying_ = false;
    // The callback is taken out of its field first, so one that calls StartMove again does not
    // lose the new callback it stores.
    if (on_Complete) std::exchange(on_Complete, {})();
    SetTrail(false);
}

void Kestavar_JumpOutMove::OnClipComplete() {
    SetTrail(false);
    if (spriteRenerder && leftSprite) spriteRenerder->SetSprite(leftSprite);
    SetVisible(false);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_JumpOutMove, "Korvane.Slot.Kestavar.Kestavar_JumpOutMove") {
    using Korvane::Slot::Kestavar::Kestavar_JumpOutMove;
    type.Base<engine::Behaviour>()
        .Field("spriteOffSet", &Kestavar_JumpOutMove::spriteOffSet)
        .Field("landingSprite", &Kestavar_JumpOutMove::landingSprite)
        .Field("rightSprite", &Kestavar_JumpOutMove::rightSprite)
        .Field("leftSprite", &Kestavar_JumpOutMove::leftSprite)
        .Field("rightMat", &Kestavar_JumpOutMove::rightMat)
        .Field("leftMat", &Kestavar_JumpOutMove::leftMat)
        .Field("jumpOutDelay", &Kestavar_JumpOutMove::jumpOutDelay)
        .Field("jumpOutDuration", &Kestavar_JumpOutMove::jumpOutDuration)
        .Method("OnClipComplete", &Kestavar_JumpOutMove::OnClipComplete);
}
