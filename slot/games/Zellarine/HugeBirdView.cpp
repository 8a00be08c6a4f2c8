/*
 * Plays the huge bird's single animation state and reports its end when the bird is hidden.
 */
#include "slot/games/Zellarine/HugeBirdView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Zellarine/HugeBirdMediator.h"

namespace Korvane::Slot::Zellarine {

// TakeAnimator saves the controller and detaches it; the animator is also disabled until the bird
// is asked to play.
void HugeBirdView::Awake() {
    TakeAnimator();
    if (ani) ani->SetEnabled(false);
}

void HugeBirdView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HugeBirdView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void HugeBirdView::Show() { gameObject()->SetActive(true); }

void HugeBirdView::PlayHugeBirdAnimation() {
    Show();
    Attach();
    if (ani) ani->SetEnabled(true);
    Play(HUGE_BIRD_STATE);
}

// Stopping also finishes the show, because Hide sends the report.
void HugeBirdView::StopHugeBirdsAnimation() {
    Detach();
    if (ani) ani->SetEnabled(false);
    Hide();
}

// The report goes out before the object is deactivated, while the view is still registered with
// its mediator.
void HugeBirdView::Hide() {
    if (mediator) mediator->FinishHugeBirdAnimation();
    gameObject()->SetActive(false);
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::HugeBirdView, "Korvane.Slot.Zellarine.HugeBirdView") {
    using V = Korvane::Slot::Zellarine::HugeBirdView;
    type.Base<Korvane::Slot::Zellarine::AnimatedShowPart>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Method("StopHugeBirdsAnimation", &V::StopHugeBirdsAnimation);
}
