/*
 * Plays one animation clip over its background and reel board and tells the mediator when the
 * clip's time is up. Enabling the view stops the animation and hides both pieces, Show starts
 * them, and OnComplete reports. playing_ lets one report through for each Show.
 */
#include "slot/games/Kestavar/Kestavar_R1TR2TransitionView.h"

#include "core/Injector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Kestavar/Kestavar_R1TR2TransitionMediator.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_R1TR2TransitionView::Awake() {
    // Injection fills the mediator, so it has to come before the registration that uses it.
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
    if (!_animation) _animation = GetComponent<engine::Animation>();
}

void Kestavar_R1TR2TransitionView::OnDestroy() {
    engine::Tweens::Kill(this);
    if (mediator) mediator->Deregister(this);
}

void Kestavar_R1TR2TransitionView::OnEnable() { AnimationInit(); }

void Kestavar_R1TR2TransitionView::AnimationInit() {
    if (_animation) _animation->Stop();
    if (bg) bg->SetActive(false);
    if (reelBoard) reelBoard->SetActive(false);
}

void Kestavar_R1TR2TransitionView::Show() {
    // Set before the early exit below, since OnComplete ignores a call while nothing is playing
    // and the request would get no answer.
    playing_ = true;
    const std::shared_ptr<engine::AnimationClip> clip = _animation ? _animation->clip : nullptr;
    if (!clip || !isActiveAndEnabled()) return OnComplete();
    if (bg) bg->SetActive(true);
    if (reelBoard) reelBoard->SetActive(true);
    _animation->Play();
    // The clip's end is its length after the start.
    engine::Tweens::DelayedCall(clip->length, engine::WeakBind(this, &Kestavar_R1TR2TransitionView::OnComplete))
        .SetTarget(this);
}

// Reached from the delayed call, from Show's early exit, or by its registered name; whichever
// comes second finds playing_ false and does nothing. The two pieces stay shown until
// AnimationInit hides them.
void Kestavar_R1TR2TransitionView::OnComplete() {
    if (!playing_) return;
    playing_ = false;
    if (mediator) mediator->OnComplete();
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_R1TR2TransitionView,
            "Korvane.Slot.Kestavar.Kestavar_R1TR2TransitionView") {
    using Korvane::Slot::Kestavar::Kestavar_R1TR2TransitionView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &Kestavar_R1TR2TransitionView::mediator, {{"inject"}})
        .Field("bg", &Kestavar_R1TR2TransitionView::bg)
        .Field("reelBoard", &Kestavar_R1TR2TransitionView::reelBoard)
        .Method("OnComplete", &Kestavar_R1TR2TransitionView::OnComplete);
}
