/*
 * Shows and hides one particle effect on request from the mediator. Awake injects the mediator and
 * hides the effect, and OnEnable and OnDisable then register and deregister the view, so it takes
 * requests while it is enabled. A missing particle system turns the requests into no-ops.
 */
#include "slot/games/NorvessaWater/LinkCollectEffectView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/NorvessaWater/LinkCollectEffectViewMediator.h"

#include <cctype>

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

void LinkCollectEffectView::Awake() {
    // Injection fills the mediator field that OnEnable uses. Without it the view would not
    // register and would get no requests.
    Injector::Inject(this);
    if (bubbleEffect) bubbleEffect->gameObject()->SetActive(false);
}

void LinkCollectEffectView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LinkCollectEffectView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void LinkCollectEffectView::RequestShowLinkCollectEffect() {
    if (!bubbleEffect) return;
    // Switching the object off and on again lets a new request restart an effect that is still
    // active. Activating an object that is already active would change nothing.
    bubbleEffect->gameObject()->SetActive(false);
    bubbleEffect->gameObject()->SetActive(true);
    bubbleEffect->Play();
}

void LinkCollectEffectView::HideLinkCollectEffect() {
    if (bubbleEffect) bubbleEffect->gameObject()->SetActive(false);
}

}  // namespace Korvane::Slot::Norvessa_Water
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::LinkCollectEffectView, "Korvane.Slot.Norvessa_Water.LinkCollectEffectView") {
    using V = Water::LinkCollectEffectView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("bubbleEffect", &V::bubbleEffect);
}
