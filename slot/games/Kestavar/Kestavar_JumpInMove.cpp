/*
 * Carries one figure through a flight and a landing, then hides it so it can be used again.
 * StartMove starts a tween, the tween's end calls Touchdown, and OnClipComplete closes the
 * landing. The flags moving_ and landing_ record the phase and keep the end from being reported
 * twice. The landing animation's controller is held apart from the animator during the flight and
 * handed back at touchdown.
 */
#include "slot/games/Kestavar/Kestavar_JumpInMove.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_JumpInMove::Awake() {
    Injector::Inject(this);
    if (!spriteRenerder) spriteRenerder = GetComponent<engine::SpriteRenderer>();
    if (!particle) particle = GetComponentInChildren<engine::ParticleSystemRenderer>(true);
    SetTrail(false);
    if (!animator) animator = GetComponent<engine::Animator>();
    // The controller is kept in a field and taken off the animator, so the landing animation does
    // not run before Touchdown puts it back.
    if (animator && animator->runtimeAnimatorController()) {
        animatorController = animator->runtimeAnimatorController();
        animator->SetRuntimeAnimatorController(nullptr);
    }
}

void Kestavar_JumpInMove::OnDisable() {
    // The tween goes first, so its end cannot call Touchdown on a figure that has been switched
    // off.
    engine::Tweens::Kill(this);
    // A figure taken away mid-flight still reports, so the phase waiting for it ends.
    if (moving_ || landing_) {
        moving_ = false;
        // OnClipComplete ignores calls outside a landing, so a figure stopped in flight is moved
        // into that phase first. If it was already landing, the touchdown callback has been used
        // up and only the final one is left to run.
        landing_ = true;
        if (on_ExtraCallback) std::exchange(on_ExtraCallback, {})();
        OnClipComplete();
    }
}

void Kestavar_JumpInMove::OnDestroy() { engine::Tweens::Kill(this); }

void Kestavar_JumpInMove::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void Kestavar_JumpInMove::SetTrail(bool on) {
    if (particle) particle->SetEnabled(on);
}

void Kestavar_JumpInMove::StartMove(const engine::Vector3& to, std::function<void()> complete, int32_t side,
                                    int32_t sortingOrder, const std::string& landingSound,
                                    std::function<void()> extraCallback) {
    SetTrail(true);
    SetVisible(true);
    if (animator) animator->SetRuntimeAnimatorController(nullptr);
    if (spriteRenerder) {
        spriteRenerder->SetSortingOrder(sortingOrder);
        // Side 0 is left, 1 is middle and 2 is right. Another value, or a side without a sprite,
        // keeps the present picture.
        const std::shared_ptr<engine::Sprite> picture = side == 2   ? rightSprite
                                                        : side == 1 ? middleSprite
                                                        : side == 0 ? leftSprite
                                                                    : spriteRenerder->sprite();
        if (picture) spriteRenerder->SetSprite(picture);
    }
    // Another side keeps the trail's material as it is.
    const std::shared_ptr<engine::Material> trail = side == 2   ? rightMat
                                                    : side == 1 ? middleMat
                                                    : side == 0 ? leftMat
                                                                : nullptr;
    if (particle && trail) particle->SetMaterial(trail);
    target = to;
    on_Complete = std::move(complete);
    on_ExtraCallback = std::move(extraCallback);
    moving_ = true;
    // Target, callbacks and moving_ are in place before the tween exists, so its end finds them
    // set. The sound name is copied into the callback because the reference is not sure to last
    // until then. SetTarget(this) is what lets Tweens::Kill(this) find the tween.
    engine::TweenMove(transform(), target, jumpInDuration)
        .OnComplete(engine::WeakBind(this, [landingSound](Kestavar_JumpInMove& move) { move.Touchdown(landingSound); }))
        .SetTarget(this);
}

void Kestavar_JumpInMove::Touchdown(const std::string& landingSound) {
    // The phase changes before the callback below, so moving() already answers false when the
    // touchdown is reported.
    moving_ = false;
    landing_ = true;
    if (soundService && !landingSound.empty()) soundService->PlayFX(landingSound, Sound::Channel::Effets);
    SetTrail(false);
    // The exchange empties the field before the call, so this callback cannot run a second time.
    if (on_ExtraCallback) std::exchange(on_ExtraCallback, {})();
    // The landing animation's end calls OnClipComplete; without one the landing ends at once.
    if (animator && animatorController) {
        // The controller must be back before the trigger is set, since the trigger belongs to its
        // animation.
        animator->SetRuntimeAnimatorController(animatorController);
        animator->SetTrigger("play");
    } else {
        OnClipComplete();
    }
}

void Kestavar_JumpInMove::OnClipComplete() {
    // Lets the end through once per landing; a late or repeated animation event stops here.
    if (!landing_) return;
    landing_ = false;
    SetTrail(false);
    // The figure goes back to its left picture, so a later move with an unknown side starts from
    // that one.
    if (spriteRenerder && leftSprite) spriteRenerder->SetSprite(leftSprite);
    if (on_Complete) std::exchange(on_Complete, {})();
    if (animator) animator->SetRuntimeAnimatorController(nullptr);
    // Switching the object off can lead into OnDisable. landing_ is already false by then, so the
    // end is not reported again.
    SetVisible(false);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_JumpInMove, "Korvane.Slot.Kestavar.Kestavar_JumpInMove") {
    using Korvane::Slot::Kestavar::Kestavar_JumpInMove;
    // OnClipComplete is registered by name so that the landing animation can call it when it ends.
    type.Base<engine::Behaviour>()
        .Field("rightSprite", &Kestavar_JumpInMove::rightSprite)
        .Field("middleSprite", &Kestavar_JumpInMove::middleSprite)
        .Field("leftSprite", &Kestavar_JumpInMove::leftSprite)
        .Field("rightMat", &Kestavar_JumpInMove::rightMat)
        .Field("middleMat", &Kestavar_JumpInMove::middleMat)
        .Field("leftMat", &Kestavar_JumpInMove::leftMat)
        .Field("jumpInDuration", &Kestavar_JumpInMove::jumpInDuration)
        .Field("soundService", &Kestavar_JumpInMove::soundService, {{"inject"}})
        .Method("OnClipComplete", &Kestavar_JumpInMove::OnClipComplete);
}
