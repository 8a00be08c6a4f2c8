/*
 * Holds the clip name and timings of the spin music and runs the wait before its fade-out. The
 * mediator calls in on events, and the view calls back with its own values, so the sound work
 * stays in the mediator.
 */
#include "slot/framework/win/SpinBGMView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SpinBGMView::Awake() { Injector::Inject(this); }

void SpinBGMView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void SpinBGMView::OnDisable() {
    // Disabling stops the view's routines; the handle must not outlive them.
    fadeOutTimer = {};
    if (mediator) mediator->Deregister(this);
}

void SpinBGMView::PlayBGM() {
    if (mediator) mediator->PlayBGM(bGMSoundName, fadeinDuration);
}

void SpinBGMView::RefreshTimer() {
    // The old wait has to end first, or two routines could each start a fade-out.
    StopTimer();
    fadeOutTimer = StartCoroutine(FadeOutAfterDelay());
}

void SpinBGMView::StopTimer() {
    if (fadeOutTimer) StopCoroutine(fadeOutTimer);
    fadeOutTimer = {};
}

void SpinBGMView::StopBGM() {
    if (mediator) mediator->RequestFadeOutBGM(fadeOutDuration);
}

engine::Coroutine SpinBGMView::FadeOutAfterDelay() {
    co_yield Waiter::WaitForSeconds(fadeOutDelay);
    // Cleared before the fade starts, so a later StopTimer does not try to stop a routine that is
    // past its wait.
    fadeOutTimer = {};
    StopBGM();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SpinBGMView, "Korvane.Slot.SpinBGMView") {
    using Korvane::Slot::SpinBGMView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("bGMSoundName", &SpinBGMView::bGMSoundName)
        .Field("fadeOutDelay", &SpinBGMView::fadeOutDelay)
        .Field("fadeOutDuration", &SpinBGMView::fadeOutDuration)
        .Field("fadeinDuration", &SpinBGMView::fadeinDuration)
        .Field("mediator", &SpinBGMView::mediator, {{"inject"}});
}
