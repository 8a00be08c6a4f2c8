/*
 * Plays the curtain's show and hide animations and reports their ends to the mediator. Show and
 * Hide only fire an Animator trigger and return at once. The end of each animation comes back
 * separately through OnShowComplete and OnHideComplete, so work that needs the curtain closed or
 * gone must wait for those calls.
 */
#include "slot/games/Kestavar/KestavarTransitionView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/KestavarTransitionViewMediator.h"

namespace Korvane::Slot::Kestavar {

void KestavarTransitionView::Awake() {
    Injector::Inject(this);
    _animator = GetComponent<engine::Animator>();
}

// Registration comes first because the two calls after it act on the registered view. Each enable
// puts the curtain back on its default layer and order, whatever was set before.
void KestavarTransitionView::OnEnable() {
    if (!mediator) return;
    mediator->Register(this);
    mediator->SetTransitViewLayer(defaultLayer);
    mediator->SetTransitViewSortingOrder(defaultSortingOrder);
}

void KestavarTransitionView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void KestavarTransitionView::Show() {
    // The trigger names must match the parameters of the Animator's controller. Without an
    // Animator the call does nothing.
    if (_animator) _animator->SetTrigger("show");
}

void KestavarTransitionView::Hide() {
    if (_animator) _animator->SetTrigger("hide");
}

// Marks the end of the show animation, not the moment Show was called.
void KestavarTransitionView::OnShowComplete() {
    if (mediator) mediator->OnShowComplete();
}

void KestavarTransitionView::OnHideComplete() {
    if (mediator) mediator->OnHideComplete();
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarTransitionView, "Korvane.Slot.Kestavar.KestavarTransitionView") {
    using Korvane::Slot::Kestavar::KestavarTransitionView;
    // The two completion methods are registered by name, so they can be found without a compiled
    // call; Show and Hide are called from code and are not listed.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("defaultLayer", &KestavarTransitionView::defaultLayer)
        .Field("defaultSortingOrder", &KestavarTransitionView::defaultSortingOrder)
        .Field("OnFreeGameR1Layer", &KestavarTransitionView::OnFreeGameR1Layer)
        .Field("OnFreeGameR1SortingOrder", &KestavarTransitionView::OnFreeGameR1SortingOrder)
        .Field("mediator", &KestavarTransitionView::mediator, {{"inject"}})
        .Method("OnShowComplete", &KestavarTransitionView::OnShowComplete)
        .Method("OnHideComplete", &KestavarTransitionView::OnHideComplete);
}
