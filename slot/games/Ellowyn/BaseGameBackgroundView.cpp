/*
 * Plays the background entrance with a delayed camera shake and reports its end to the mediator
 * once per entrance. The view registers while enabled, and the entering_ flag ties together the
 * ways an entrance can end: animation finished, no animation, or view disabled.
 */
#include "slot/games/Ellowyn/BaseGameBackgroundView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ellowyn/BaseGameBackgroundMediator.h"

namespace Korvane::Slot::Ellowyn {

void BaseGameBackgroundView::Awake() { Injector::Inject(this); }

void BaseGameBackgroundView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void BaseGameBackgroundView::OnDisable() {
    // The delayed shake has this view as its target, so a shake still pending is dropped here.
    engine::Tweens::Kill(this);
    if (mediator) mediator->Deregister(this);
    // An entrance cut short still ends, so what waits for it goes on.
    if (entering_) OnEntranceEnd();
}

void BaseGameBackgroundView::PlayLandingAnimation() {
    // Must be set before anything else can end the entrance: with no animation OnEntranceEnd runs
    // within this call and would return early on a false flag.
    entering_ = true;
    const auto shake = engine::WeakBind(this, [](BaseGameBackgroundView& view) {
        if (view.mediator) view.mediator->ShakeCamera(view.cameraTypeIndex);
    });
    engine::Tweens::DelayedCall(cameraShakeDelayTime, shake).SetTarget(this);
    const auto ended = engine::WeakBind(this, &BaseGameBackgroundView::OnEntranceEnd);
    if (animation)
        animation->PlayAnimation(ENTER_ANIMATION, 0, [ended](SymbolView*) { ended(); });
    else
        OnEntranceEnd();
}

void BaseGameBackgroundView::OnEntranceEnd() {
    // An animation callback arriving after OnDisable has already reported the end stops here. The
    // flag is cleared before the report, so an entrance started in response to it keeps its own
    // flag.
    if (!entering_) return;
    entering_ = false;
    if (mediator) mediator->OnLandingAnimationEnd();
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::BaseGameBackgroundView, "Korvane.Slot.Ellowyn.BaseGameBackgroundView") {
    using Korvane::Slot::Ellowyn::BaseGameBackgroundView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &BaseGameBackgroundView::mediator, {{"inject"}})
        .Field("animation", &BaseGameBackgroundView::animation)
        .Field("cameraTypeIndex", &BaseGameBackgroundView::cameraTypeIndex)
        .Field("cameraShakeDelayTime", &BaseGameBackgroundView::cameraShakeDelayTime);
}
