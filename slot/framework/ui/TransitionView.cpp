/*
 * Drives a transition's animator by triggers and passes its end reports to the mediator. Show and
 * Hide only start a clip and return; the end arrives later through OnShowComplete or
 * OnHideComplete. Registration follows enabling and disabling, after Awake has injected the
 * mediator and fetched the animator.
 */
#include "slot/framework/ui/TransitionView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/TransitionViewMediator.h"

namespace Korvane::Slot {

void TransitionView::Awake() {
    Injector::Inject(this);
    _animator = GetComponent<engine::Animator>();
}

void TransitionView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void TransitionView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void TransitionView::Show() {
    if (_animator) _animator->SetTrigger("show");
}

void TransitionView::Hide() {
    if (_animator) _animator->SetTrigger("hide");
}

void TransitionView::OnShowComplete() {
    if (mediator) mediator->OnShowComplete();
}

void TransitionView::OnHideComplete() {
    if (mediator) mediator->OnHideComplete();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionView, "Korvane.Slot.TransitionView") {
    using Korvane::Slot::TransitionView;
    // The two completion methods are listed by name so that animation events can reach them; a
    // rename here must be matched in the clips.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &TransitionView::mediator, {{"inject"}})
        .Method("OnShowComplete", &TransitionView::OnShowComplete)
        .Method("OnHideComplete", &TransitionView::OnHideComplete);
}
