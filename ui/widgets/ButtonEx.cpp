/*
 * Plays the click sound on press and lets a click through only when the guard is open, closing it
 * until a coroutine opens it again.
 */
#include "ui/widgets/ButtonEx.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/ClickSound.h"

using namespace engine;

ENGINE_TYPE(ButtonEx, "ButtonEx") {
    type.Base<Button>()
        .Field("clickSound", &ButtonEx::clickSound)
        .Field("soundUrl", &ButtonEx::soundUrl)
        .Field("soundVersion", &ButtonEx::soundVersion)
        .Field("clickDelayTime", &ButtonEx::clickDelayTime);
}

void ButtonEx::OnEnable() {
    Button::OnEnable();
    // A guard cut short by disabling does not outlive it.
    _canClick = true;
}

void ButtonEx::OnPointerDown(PointerEventData& eventData) {
    // A button that is not interactable stays silent, but the base class still gets the event.
    if (IsInteractable()) ClickSound::Play(clickSound, soundUrl, soundVersion);
    Button::OnPointerDown(eventData);
}

void ButtonEx::OnPointerClick(PointerEventData& eventData) {
    if (!_canClick) return;
    // Closed before the base call, so another click arriving during that call is already refused.
    _canClick = false;
    StartCoroutine(RunClickDelayTimer());
    Button::OnPointerClick(eventData);
}

Coroutine ButtonEx::RunClickDelayTimer() {
    co_yield WaitForSeconds(clickDelayTime);
    _canClick = true;
}
