/*
 * Moves one figure through its flight as a chain of tweens: StartMove flies it to the scroll,
 * OnScroll takes the scroll and pauses, Leap carries it off, and Done hides the figure and reports
 * the end. SetData must come first, since it sets the durations and finds the renderer and the
 * scroll child. All tweens have this object as target, so one Kill stops the chain at any step.
 */
#include "slot/games/Kestavar/Kestavar_TakeScrollMove.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_TakeScrollMove::OnDisable() {
    // Tweens are killed first, so no later step can run after Done has ended the flight.
    engine::Tweens::Kill(this);
    // A flight cut short still ends, so the take waiting for it completes.
    if (moving_) Done();
}

void Kestavar_TakeScrollMove::OnDestroy() { engine::Tweens::Kill(this); }

void Kestavar_TakeScrollMove::SetData(float toScroll, float onScroll, float toEnd) {
    showToScrollDuration = toScroll;
    onScrollDelayJumpTime = onScroll;
    scrollToEndDuration = toEnd;
    // Only an unset scroll is looked up, as the first child; it stays hidden until OnScroll.
    if (!scroll && transform()->childCount() > 0) scroll = transform()->GetChild(0)->gameObject();
    if (!spriteRenerder) spriteRenerder = GetComponent<engine::SpriteRenderer>();
    if (scroll) scroll->SetActive(false);
}

void Kestavar_TakeScrollMove::SetSortingOrder(int32_t order) {
    if (spriteRenerder) spriteRenerder->SetSortingOrder(order);
}

void Kestavar_TakeScrollMove::Picture(const std::shared_ptr<engine::Sprite>& sprite) {
    if (spriteRenerder && sprite) spriteRenerder->SetSprite(sprite);
}

void Kestavar_TakeScrollMove::ScrollOrder(int32_t order) {
    if (!scroll) return;
    if (auto* picture = scroll->GetComponent<engine::SpriteRenderer>()) picture->SetSortingOrder(order);
}

void Kestavar_TakeScrollMove::StartMove(const engine::Vector3& target, const engine::Vector3& end,
                                        std::function<void()> onTake, std::function<void()> onComplete) {
    scrollPosition = target;
    endPosition = end;
    on_TakeScroll = std::move(onTake);
    on_Complete = std::move(onComplete);
    moving_ = true;
    transform()->SetLocalScale(jumpInStartScale);
    Picture(jumpInSprite);
    engine::TweenScale(transform(), 1.0f, showToScrollDuration).SetTarget(this);
    // Different eases on the two axes bend the path: halfway through the time, x has covered about
    // 71% of its way and y about 29%. The durations are equal, so the Y tween alone carries the
    // step to OnScroll.
    engine::TweenMoveAxis(transform(), engine::Axis::X, target.x, showToScrollDuration)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this);
    engine::TweenMoveAxis(transform(), engine::Axis::Y, target.y, showToScrollDuration)
        .SetEase(engine::Ease::InSine)
        .OnComplete(engine::WeakBind(this, &Kestavar_TakeScrollMove::OnScroll))
        .SetTarget(this);
}

void Kestavar_TakeScrollMove::OnScroll() {
    // The callback is emptied before it is called, so Done cannot report the same take again.
    if (on_TakeScroll) std::exchange(on_TakeScroll, {})();
    Picture(landingSprite);
    if (scroll) {
        scroll->SetActive(true);
        ScrollOrder(scrollTakenSortingOrder);
        scroll->transform()->SetLocalPosition({scrollTakeOffset, 0, 0});
        scroll->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    engine::Tweens::DelayedCall(onScrollDelayJumpTime, engine::WeakBind(this, &Kestavar_TakeScrollMove::Leap))
        .SetTarget(this);
}

void Kestavar_TakeScrollMove::Leap() {
    if (scroll) {
        scroll->transform()->SetLocalPosition(scrollJumpOutPosition);
        scroll->transform()->SetLocalEulerAngles({0, 0, scrollBehindRotate});
        // With the default orders, a figure at order 0 has the scroll in front of it while taking
        // it (1) and behind it when leaping (-1).
        ScrollOrder(scrollJumpOutSortingOrder);
    }
    Picture(jumpOutSprite);
    // A random whole offset spreads the landing points: an end x of 10 with r = -2 gives 8.
    const auto r = static_cast<float>(engine::Random::Global().Next(-3, 2));
    engine::TweenMove(transform(), {endPosition.x + r, endPosition.y, endPosition.z}, scrollToEndDuration)
        .OnComplete(engine::WeakBind(this, &Kestavar_TakeScrollMove::Done))
        .SetTarget(this);
}

void Kestavar_TakeScrollMove::Done() {
    // Cleared before SetActive(false), whose OnDisable would otherwise call Done again.
    moving_ = false;
    // Still set only if the flight was cut short before OnScroll; the take is then reported ahead
    // of the completion.
    if (on_TakeScroll) std::exchange(on_TakeScroll, {})();
    std::function<void()> complete = std::exchange(on_Complete, {});
    if (scroll) scroll->SetActive(false);
    gameObject()->SetActive(false);
    // Called last from a local copy, when the figure is already inactive and its state cleared, so
    // the callback may start it on a new flight.
    if (complete) complete();
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_TakeScrollMove, "Korvane.Slot.Kestavar.Kestavar_TakeScrollMove") {
    using Korvane::Slot::Kestavar::Kestavar_TakeScrollMove;
    type.Base<engine::Behaviour>()
        .Field("jumpInSprite", &Kestavar_TakeScrollMove::jumpInSprite)
        .Field("landingSprite", &Kestavar_TakeScrollMove::landingSprite)
        .Field("jumpOutSprite", &Kestavar_TakeScrollMove::jumpOutSprite)
        .Field("jumpInStartScale", &Kestavar_TakeScrollMove::jumpInStartScale)
        .Field("scrollTakenSortingOrder", &Kestavar_TakeScrollMove::scrollTakenSortingOrder)
        .Field("scrollJumpOutSortingOrder", &Kestavar_TakeScrollMove::scrollJumpOutSortingOrder)
        .Field("scrollJumpOutPosition", &Kestavar_TakeScrollMove::scrollJumpOutPosition)
        .Field("scrollTakeOffset", &Kestavar_TakeScrollMove::scrollTakeOffset)
        .Field("scrollBehindRotate", &Kestavar_TakeScrollMove::scrollBehindRotate);
}
