#include "bingo/common/UGUIButton.h"

#include "app/LobbyGameUpdate.h"
#include "bingo/common/MachineLock.h"
#include "bingo/common/SymbolButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::UGUIButton, "Korvane.Bingo.Common.UGUIButton") {
    using C = Korvane::Bingo::Common::UGUIButton;
    type.Base<Behaviour>()
        .Field("mouseDownPos", &C::mouseDownPos)
        .Field("message", &C::message)
        .Field("buttonController", &C::buttonController)
        .Field("selfPlayAudio", &C::selfPlayAudio)
        .Field("downTriggerButton", &C::downTriggerButton)
        .Field("IsUsingLongPress", &C::IsUsingLongPress)
        .Method("OnMouseDown", &C::OnMouseDown)
        .Method("OnMouseUp", &C::OnMouseUp)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton)
        .Method("OnMouseExit", &C::OnMouseExit)
        .Method("ReTiggerMouseDown", &C::ReTiggerMouseDown);
}

namespace Korvane::Bingo::Common {

namespace {
std::shared_ptr<Material> ImageMaterial(const Behaviour& button) {
    const Image* image = button.GetComponent<Image>();
    return image ? image->material() : nullptr;
}
}  // namespace

UGUIButton::UGUIButton(const UGUIButton& other)
    : Behaviour(other),
      normalPos(other.normalPos),
      mouseDownPos(other.mouseDownPos),
      message(other.message),
      buttonController(other.buttonController),
      selfPlayAudio(other.selfPlayAudio),
      downTriggerButton(other.downTriggerButton),
      IsUsingLongPress(other.IsUsingLongPress) {}

void UGUIButton::Awake() {
    if (std::shared_ptr<Material> material = ImageMaterial(*this)) normalPos = material->mainTextureOffset();
    buttonName = ButtonMessageName(message);
    if (!Input::HasButton(buttonName)) buttonName.clear();
    if (!buttonController) buttonController = transform()->parent();
}

GameObject* UGUIButton::ControllerObject() const {
    if (Transform* controller = buttonController.Get()) return controller->gameObject();
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void UGUIButton::SetLook(Vector2 offset) {
    if (std::shared_ptr<Material> material = ImageMaterial(*this)) material->SetMainTextureOffset(offset);
}

void UGUIButton::OnPointerDown(PointerEventData&) { OnMouseDown(); }
void UGUIButton::OnPointerUp(PointerEventData&) { OnMouseUp(); }
void UGUIButton::OnPointerClick(PointerEventData&) { OnMouseUpAsButton(); }
void UGUIButton::OnPointerExit(PointerEventData&) { OnMouseExit(); }

void UGUIButton::OnMouseDown() {
    const std::shared_ptr<ISymbolButtonHost> host = SymbolButton::Host();
    if ((host && host->bIsBVInserting()) || MachineLock::IsLocked() || LobbyGameUpdate::GameSuspend()) return;
    SetLook(mouseDownPos);
    mouseDown = IsUsingLongPress;
    mouseDownTime = 0.0f;
    releasedSincePress_ = false;
    if (downTriggerButton) Click();
}

void UGUIButton::OnMouseUp() {
    mouseDown = false;
    SetLook(normalPos);
    if (mouseDownTime < LongPressTime && !downTriggerButton) ReleaseOver();
}

void UGUIButton::OnMouseUpAsButton() { ReleaseOver(); }

void UGUIButton::ReleaseOver() {
    if (downTriggerButton || releasedSincePress_ || LobbyGameUpdate::GameSuspend()) return;
    releasedSincePress_ = true;
    SetLook(normalPos);
    mouseDown = false;
    Click();
}

void UGUIButton::OnMouseExit() {
    SetLook(normalPos);
    mouseDown = false;
    mouseDownTime = 0.0f;
}

void UGUIButton::FixedUpdate() {
    if (!mouseDown) return;
    if (mouseDownTime < LongPressTime) {
        mouseDownTime += Time::fixedDeltaTime();
        if (mouseDownTime < LongPressTime) return;
    }
    SetLook(normalPos);
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ButtonLongPressed", Any(message), SendMessageOptions::DontRequireReceiver);
    OnMouseExit();
    if (AudioSource* audio = GetComponent<AudioSource>()) {
        if (!selfPlayAudio)
            SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
        else if (!audio->mute)
            AudioSource::PlayClipAtPoint(audio->clip(), Vector3::zero());
    }
    if (!downTriggerButton) longPressed = true;
    mouseDown = false;
}

void UGUIButton::Click() {
    if (longPressed) {
        longPressed = false;
        return;
    }
    AudioSource* audio = GetComponent<AudioSource>();
    if (audio && !audio->mute && audio->clip()) audio->PlayOneShot(audio->clip());
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
}

void UGUIButton::ReTiggerMouseDown() {
    mouseDown = IsUsingLongPress;
    mouseDownTime = 0.0f;
}

}  // namespace Korvane::Bingo::Common
