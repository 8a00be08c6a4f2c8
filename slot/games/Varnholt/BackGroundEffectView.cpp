/*
 * Plays a named animation on the free scene's background at its mediator's request. Awake injects
 * the mediator, and enabling and disabling the view then register and deregister it with that
 * mediator.
 */
#include "slot/games/Varnholt/BackGroundEffectView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Varnholt/BackGroundEffectViewMediator.h"

namespace Korvane::Slot::Varnholt {

void BackGroundEffectView::Awake() { Injector::Inject(this); }

void BackGroundEffectView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void BackGroundEffectView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Without an animator the request is dropped silently.
void BackGroundEffectView::PlayAnimation(const std::string& animationName) {
    if (animator) animator->Play(animationName);
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::BackGroundEffectView, "Korvane.Slot.Varnholt.BackGroundEffectView") {
    using Korvane::Slot::Varnholt::BackGroundEffectView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &BackGroundEffectView::mediator, {{"inject"}})
        .Field("animator", &BackGroundEffectView::animator);
}
