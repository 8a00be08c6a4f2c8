/*
 * Runs one press from touch to click or long press. OnMouseDown arms the press, FixedUpdate times
 * the hold, and OnMouseUp or OnMouseUpAsButton ends it through BaseReleaseOver, which leads to
 * ReleasedOver and by default to Click. The events share mouseDown, mouseDownTime, longPressed and
 * releasedSincePress_, so their order matters. BindMessage must run before the key name can be
 * used.
 */
#include "bingo/common/PressHoldButton.h"

#include "app/LobbyGameUpdate.h"
#include "bingo/common/MachineLock.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

using namespace engine;

namespace Korvane::Bingo::Common {

// buttonName is left empty in the copy as well; BindMessage derives it again from message and
// answersKey.
PressHoldButton::PressHoldButton(const PressHoldButton& other)
    : Behaviour(other),
      normalPos(other.normalPos),
      mouseDownPos(other.mouseDownPos),
      message(other.message),
      buttonController(other.buttonController),
      selfPlayAudio(other.selfPlayAudio),
      longPressClicks(other.longPressClicks),
      downTriggerButton(other.downTriggerButton),
      IsUsingLongPress(other.IsUsingLongPress),
      answersKey(other.answersKey) {}

void PressHoldButton::BindMessage() {
    buttonName = ButtonMessageName(message);
    // An empty name is what switches the key off: SymbolButton::HardwareKey returns on it at once.
    if (!answersKey || !Input::HasButton(buttonName)) buttonName.clear();
    if (!buttonController) buttonController = transform()->parent();
}

GameObject* PressHoldButton::ControllerObject() const {
    if (Transform* controller = buttonController.Get()) return controller->gameObject();
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// A lobby panel over the game holds it: a touch or key meant for the game is not the game's
// until the panel closes.
bool PressHoldButton::heldByLobby() { return LobbyGameUpdate::GameSuspend(); }

void PressHoldButton::OnMouseDown() {
    const std::shared_ptr<ISymbolButtonHost> host = Host();
    if ((host && host->bIsBVInserting()) || MachineLock::IsLocked() || heldByLobby()) return;
    ShowPress();
    mouseDown = IsUsingLongPress;
    mouseDownTime = 0.0f;
    // Arms the release before a down-trigger button clicks, though for such a button
    // BaseReleaseOver returns early and the press is the only click.
    releasedSincePress_ = false;
    if (downTriggerButton) Click();
}

void PressHoldButton::OnMouseUp() {
    mouseDown = false;
    releasedLook();
    // After a completed hold the base OnMouseExit has set the time back to 0, so this release
    // still passes and reaches beginClick, which uses up longPressed.
    if (mouseDownTime < LongPressTime && !downTriggerButton) BaseReleaseOver();
}

void PressHoldButton::OnMouseUpAsButton() { BaseReleaseOver(); }

void PressHoldButton::BaseReleaseOver() {
    if (downTriggerButton || releasedSincePress_ || heldByLobby()) return;
    releasedSincePress_ = true;
    releasedLook();
    mouseDown = false;
    ReleasedOver();
}

void PressHoldButton::OnMouseExit() {
    releasedLook();
    mouseDown = false;
    mouseDownTime = 0.0f;
}

void PressHoldButton::FixedUpdate() {
    if (!mouseDown) return;
    if (mouseDownTime < LongPressTime) {
        mouseDownTime += Time::fixedDeltaTime();
        if (mouseDownTime < LongPressTime) return;
    }
    releasedLook();
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ButtonLongPressed", Any(message), SendMessageOptions::DontRequireReceiver);
    OnMouseExit();
    if (AudioSource* audio = GetComponent<AudioSource>()) {
        if (longPressClicks)
            AudioSource::PlayClipAtPoint(audio->clip(), Vector3::zero());
        else if (!selfPlayAudio)
            SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
        else if (!audio->mute)
            AudioSource::PlayClipAtPoint(audio->clip(), Vector3::zero());
    }
    // A down-trigger button clicked on the press and its release never gets to beginClick, so a
    // flag set here would swallow the click of its next press.
    if (!downTriggerButton) longPressed = true;
    // Needed although the base OnMouseExit clears it: an override may skip the base, as under
    // leaveOnlyTellsOwner, and the hold would then fire again on each fixed step.
    mouseDown = false;
}

bool PressHoldButton::beginClick() {
    if (longPressed) {
        longPressed = false;
        return false;
    }
    AudioSource* audio = GetComponent<AudioSource>();
    // A muted source or an empty clip only silences the click; it still counts.
    if (audio && !audio->mute && audio->clip()) audio->PlayOneShot(audio->clip());
    return true;
}

void PressHoldButton::sendButtonClicked() {
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
}

void PressHoldButton::Click() {
    if (beginClick()) sendButtonClicked();
}

// Restarts the hold from zero without the pressed look and without arming a new release click.
void PressHoldButton::ReTiggerMouseDown() {
    mouseDown = IsUsingLongPress;
    mouseDownTime = 0.0f;
}

}  // namespace Korvane::Bingo::Common
