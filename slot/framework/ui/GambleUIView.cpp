/*
 * Turns the gamble and take-win buttons on and off and passes their taps to the mediator. Awake
 * injects the mediator that OnEnable and OnDisable then use to register and deregister the view.
 * Showing and hiding touch the child objects alone, so the view's own object stays active and
 * OnDisable, with its Deregister, does not run.
 */
#include "slot/framework/ui/GambleUIView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

namespace {

// The buttons live on the view's children, so hiding them keeps the view listening.
void ShowChildren(engine::GameObject* holder, bool value) {
    engine::Transform* transform = holder->transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) transform->GetChild(i)->gameObject()->SetActive(value);
}

}  // namespace

void GambleUIView::Awake() { Injector::Inject(this); }

void GambleUIView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void GambleUIView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void GambleUIView::Show() { ShowChildren(gameObject(), true); }
void GambleUIView::Hide() { ShowChildren(gameObject(), false); }

// One direct child switched on is enough for true; with no children the answer is false.
bool GambleUIView::IsShown() const {
    engine::Transform* transform = gameObject()->transform();
    for (int32_t i = 0; i < transform->childCount(); ++i)
        if (transform->GetChild(i)->gameObject()->activeSelf()) return true;
    return false;
}

void GambleUIView::OnGambleDown() {
    if (mediator) mediator->OnGambleDown();
}

void GambleUIView::OnTakeWin() {
    if (mediator) mediator->OnTakeWinDown();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleUIView, "Korvane.Slot.GambleUIView") {
    using Korvane::Slot::GambleUIView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &GambleUIView::mediator, {{"inject"}})
        .Method("OnGambleDown", &GambleUIView::OnGambleDown)
        .Method("OnTakeWin", &GambleUIView::OnTakeWin);
}
