/*
 * Runs one reel's waterfall: its looping animation, its fade in and out, and the two particle
 * lines of its entrance. The three are independent, so the caller decides their order;
 * FreeWildView starts the animation before fading in and stops it after fading out. The fade is a
 * tween on the sprite's colour, watched by a coroutine that calls back when the target is reached.
 */
#include "slot/games/NorvessaWater/FreeWaterFallView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

void FreeWaterFallView::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    // Starts transparent, so nothing shows before the first fade in.
    if (waterFallSprite) waterFallSprite->color = closeWaterFall;
}

// Stops the colour tween, which was given this view as its target.
void FreeWaterFallView::OnDestroy() { engine::Tweens::Kill(this); }

void FreeWaterFallView::SetWaterFallAlpha(bool active, float duration, std::function<void()> callBack) {
    StartCoroutine(TweenWaterFallAlpha(active, duration, std::move(callBack)));
}

engine::Coroutine FreeWaterFallView::TweenWaterFallAlpha(bool active, float duration, std::function<void()> callBack) {
    const engine::Color target = active ? openWaterFall : closeWaterFall;
    // The tween's functions run on later frames, so they test this reference before touching the
    // view.
    engine::Ref<FreeWaterFallView> self(this);
    if (waterFallSprite)
        engine::Tweens::To(
            [self] { return self && self->waterFallSprite ? self->waterFallSprite->color : engine::Color{}; },
            [self](const engine::Color& color) {
                if (self && self->waterFallSprite) self->waterFallSprite->color = color;
            },
            target, duration)
            .SetTarget(this);
    // Without a sprite there is nothing to wait for.
    while (waterFallSprite && !(waterFallSprite->color == target)) co_yield nullptr;
    if (callBack) callBack();
}

void FreeWaterFallView::PlayAnimation(const std::string& name, float frame) {
    isPlaying_ = true;
    if (!animator) return;
    // Needed because StopAnimation leaves the animator disabled.
    animator->SetEnabled(true);
    animator->Play(name, 0, frame);
}

void FreeWaterFallView::StopAnimation() {
    isPlaying_ = false;
    // The animator is switched off before the sprite is cleared, so it cannot put a frame back.
    if (animator) animator->SetEnabled(false);
    if (waterFallSprite) waterFallSprite->SetSprite(nullptr);
}

void FreeWaterFallView::PlayWaterFallEnterEffect() {
    for (engine::ParticleSystem* line : {leftLine.Get(), rightLine.Get()})
        if (line) {
            // StopWaterFallEnterEffect deactivates the object, so it has to be active again before
            // playing.
            line->gameObject()->SetActive(true);
            line->Play();
        }
}

void FreeWaterFallView::StopWaterFallEnterEffect() {
    for (engine::ParticleSystem* line : {leftLine.Get(), rightLine.Get()})
        if (line) line->gameObject()->SetActive(false);
}

float FreeWaterFallView::ClipLength(const std::string& name) const {
    const auto controller = animator ? animator->runtimeAnimatorController() : nullptr;
    // Stays 0 when no state matches, and callers must allow for that.
    float length = 0;
    if (controller)
        for (const auto& state : controller->states)
            if (state.name == name) length = state.length;
    return length;
}

}  // namespace Korvane::Slot::Norvessa_Water
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWaterFallView, "Korvane.Slot.Norvessa_Water.FreeWaterFallView") {
    using V = Water::FreeWaterFallView;
    type.Base<engine::Behaviour>()
        .Field("animator", &V::animator)
        .Field("waterFallSprite", &V::waterFallSprite)
        .Field("leftLine", &V::leftLine)
        .Field("rightLine", &V::rightLine)
        .Field("openWaterFall", &V::openWaterFall)
        .Field("closeWaterFall", &V::closeWaterFall);
}
