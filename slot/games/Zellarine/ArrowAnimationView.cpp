/*
 * Plays the arrow's stages on one object: start, hold, shot, and then hidden again. PlayArrowStart
 * and playArrowAnimation attach the controller; the hold and the shot only ask for a state, so
 * they show nothing unless one of those came first. The growth, shrinking and delayed hold are
 * tweens kept in one list, so that they can be stopped with the view.
 */
#include "slot/games/Zellarine/ArrowAnimationView.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/games/Zellarine/ArrowAnimationMediator.h"

namespace Korvane::Slot::Zellarine {
namespace {
constexpr const char* BOW_STATE = "Free_SymbolC201_Bow";

}  // namespace

void ArrowAnimationView::Awake() { TakeAnimator(); }

void ArrowAnimationView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ArrowAnimationView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void ArrowAnimationView::OnDestroy() {
    // The scale tweens work on this object's transform, so none may outlive it.
    for (engine::Tween& tween : tweens_)
        if (tween) tween.Kill();
}

void ArrowAnimationView::Show() { gameObject()->SetActive(true); }

void ArrowAnimationView::Hide() { gameObject()->SetActive(false); }

void ArrowAnimationView::PlayArrowStart() {
    Show();
    // Undoes the last shot, which leaves the arrow turned to ArrowAngles and shrunk to zero;
    // without this the next start would be invisible.
    transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    Attach();
    Play(ArrowStartClip);
}

void ArrowAnimationView::PlayArrowHolding(int32_t count) {
    Play(ArrowHoldClip);
    // Two new locks stop here with the plain hold; three also schedule the powerful one, 1.53
    // seconds later.
    if (count < 3) return;
    const auto powerful =
        engine::WeakBind(this, [](ArrowAnimationView& arrow) { arrow.Play(arrow.ArrowHoldPowerFul); });
    tweens_.push_back(engine::Tweens::DelayedCall(POWERFUL_DELAY, powerful));
}

void ArrowAnimationView::PlayArrowShot() {
    transform()->SetLocalEulerAngles(ArrowAngles);
    Play(ArrowShotClip);
    engine::Transform* arrow = transform();
    // Growing and shrinking take half the time each: the default 0.05 gives 0.025 seconds apiece.
    const float half = ArrowDuration / 2;
    // Runs when the growth ends, so the two scale tweens never pull at the transform together. Its
    // own end hides the object, which also deregisters the view.
    const auto shrink = engine::WeakBind(this, [arrow, half](ArrowAnimationView& view) {
        view.tweens_.push_back(engine::TweenScale(arrow, engine::Vector3(0, 0, 0), half)
                                   .SetEase(engine::Ease::Linear)
                                   .OnComplete(engine::WeakBind(&view, &ArrowAnimationView::Hide)));
    });
    tweens_.push_back(
        engine::TweenScale(arrow, ArrowTargetScale, half).SetEase(engine::Ease::Linear).OnComplete(shrink));
}

void ArrowAnimationView::playArrowAnimation() {
    Show();
    Attach();
    Play(BOW_STATE);
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::ArrowAnimationView, "Korvane.Slot.Zellarine.ArrowAnimationView") {
    using V = Korvane::Slot::Zellarine::ArrowAnimationView;
    // Field and method names are the keys by which scene data and animations find them, so a
    // rename here breaks those links.
    type.Base<Korvane::Slot::Zellarine::AnimatedShowPart>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("ArrowStartClip", &V::ArrowStartClip)
        .Field("ArrowHoldClip", &V::ArrowHoldClip)
        .Field("ArrowShotClip", &V::ArrowShotClip)
        .Field("ArrowHoldPowerFul", &V::ArrowHoldPowerFul)
        .Field("ArrowTargetScale", &V::ArrowTargetScale)
        .Field("ArrowDuration", &V::ArrowDuration)
        .Field("ArrowAngles", &V::ArrowAngles)
        .Method("PlayArrowStart", &V::PlayArrowStart);
}
