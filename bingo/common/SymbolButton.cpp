#include "bingo/common/SymbolButton.h"

#include "app/LobbyGameUpdate.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/MachineLock.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::SymbolButton, "Korvane.Bingo.Common.SymbolButton") {
    using C = Korvane::Bingo::Common::SymbolButton;
    type.Base<Behaviour>()
        .Field("mouseDownPos", &C::mouseDownPos)
        .Field("message", &C::message)
        .Field("buttonController", &C::buttonController)
        .Field("selfPlayAudio", &C::selfPlayAudio)
        .Field("downTriggerButton", &C::downTriggerButton)
        .Field("IsUsingLongPress", &C::IsUsingLongPress)
        .Field("ButtonAutoPlay", &C::ButtonAutoPlay)
        .Field("ButtonStop", &C::ButtonStop)
        .Field("PressTime", &C::PressTime)
        .Field("AutoSettingManager", &C::AutoSettingManager)
        .Method("OnMouseDown", &C::OnMouseDown)
        .Method("OnMouseUp", &C::OnMouseUp)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton)
        .Method("OnMouseExit", &C::OnMouseExit)
        .Method("SetStopButton", &C::SetStopButton)
        .Method("SetButtonTexture", &C::SetButtonTexture)
        .Method("SetButtonMessage", &C::SetButtonMessage)
        .Method("SetIsUsingLongPress", &C::SetIsUsingLongPress)
        .Method("ReTiggerMouseDown", &C::ReTiggerMouseDown);
}

namespace Korvane::Bingo::Common {

SymbolButton::SymbolButton(const SymbolButton& other)
    : Behaviour(other),
      normalPos(other.normalPos),
      mouseDownPos(other.mouseDownPos),
      message(other.message),
      buttonController(other.buttonController),
      selfPlayAudio(other.selfPlayAudio),
      downTriggerButton(other.downTriggerButton),
      IsUsingLongPress(other.IsUsingLongPress),
      ButtonAutoPlay(other.ButtonAutoPlay),
      ButtonStop(other.ButtonStop),
      PressTime(other.PressTime),
      AutoSettingManager(other.AutoSettingManager) {}

void SymbolButton::SetUp() {
    if (GetComponent<Renderer>()) normalPos = Vector2(0, 0);
    buttonName = ButtonMessageName(message);
    if (!Input::HasButton(buttonName)) buttonName.clear();
    if (!buttonController) buttonController = transform()->parent();
}

GameObject* SymbolButton::ControllerObject() const {
    if (Transform* controller = buttonController.Get()) return controller->gameObject();
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void SymbolButton::SetLook(Vector2 offset) {
    if (Renderer* renderer = GetComponent<Renderer>())
        if (std::shared_ptr<Material> material = renderer->material()) material->SetMainTextureOffset(offset);
}

void SymbolButton::SetFace(const std::shared_ptr<Texture2D>& face) {
    if (Renderer* renderer = GetComponent<Renderer>())
        if (std::shared_ptr<Material> material = renderer->material()) material->SetMainTexture(face);
}

void SymbolButton::PostButtonCode(int32_t code) { PBNotificationCenter::Instance().PostNotification(this, code); }

void SymbolButton::ClickWithoutCloseMenu() {
    NormalLook();
    if (AudioSource* audio = GetComponent<AudioSource>())
        SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
}

void SymbolButton::Update() {
    HardwareKey();
    if (!IsBuyExtraBall()) return;
    if (!EnablePress) {
        ExtraEnableTime += Time::deltaTime();
        if (ExtraEnableTime >= PressTime) {
            EnablePress = true;
            ExtraEnableTime = 0.0f;
        }
    }
    if (EnablePress) {
        if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(true);
        NormalLook();
    }
}

// A collider above the button (a dialog over it) takes the key. The ray is cast only in a frame in
// which the key changed, the only frames that read it.
void SymbolButton::HardwareKey() {
    if (buttonName.empty()) return;
    Collider* collider = GetComponent<Collider>();
    if (!collider || !collider->enabled()) return;
    const bool down = Input::GetButtonDown(buttonName), up = Input::GetButtonUp(buttonName);
    if (!down && !up) return;
    const Ref<SymbolButton> self(this);
    const Vector3 origin = transform()->position();
    if (down && !Physics::Raycast(origin, Vector3(0, 1, 0))) OnMouseDown();
    if (self && up && !Physics::Raycast(origin, Vector3(0, 1, 0))) OnMouseUp();
}

// A lobby panel over the game holds it: a touch or key meant for the game is not the game's
// until the panel closes.
bool SymbolButton::heldByLobby() { return LobbyGameUpdate::GameSuspend(); }

void SymbolButton::OnMouseDown() {
    const std::shared_ptr<ISymbolButtonHost> host = Host();
    if ((host && host->bIsBVInserting()) || MachineLock::IsLocked() || heldByLobby()) return;
    Collider* collider = GetComponent<Collider>();
    if (GetComponent<Renderer>() && collider && collider->enabled()) {
        PressedLook();
        if (IsBuyExtraBall()) collider->SetEnabled(false);
    }
    if (IsBuyExtraBall()) EnablePress = false;
    mouseDown = IsUsingLongPress;
    mouseDownTime = 0.0f;
    releasedSincePress_ = false;
    if (downTriggerButton) Click();
}

void SymbolButton::OnMouseUp() {
    mouseDown = false;
    if (!IsBuyExtraBall()) NormalLook();
    if (mouseDownTime < LongPressTime && !downTriggerButton) BaseReleaseOver();
}

void SymbolButton::FixedUpdate() {
    if (!mouseDown) return;
    if (mouseDownTime < LongPressTime) {
        mouseDownTime += Time::fixedDeltaTime();
        if (mouseDownTime < LongPressTime) return;
    }
    if (!IsBuyExtraBall()) NormalLook();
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

void SymbolButton::OnMouseUpAsButton() { BaseReleaseOver(); }

void SymbolButton::BaseReleaseOver() {
    if (downTriggerButton || releasedSincePress_ || heldByLobby()) return;
    releasedSincePress_ = true;
    if (!IsBuyExtraBall()) NormalLook();
    mouseDown = false;
    Click();
}

void SymbolButton::OnMouseExit() {
    if (!IsBuyExtraBall()) NormalLook();
    mouseDown = false;
    mouseDownTime = 0.0f;
}

void SymbolButton::Click() {
    if (longPressed) {
        longPressed = false;
        return;
    }
    AudioSource* audio = GetComponent<AudioSource>();
    if (audio && !audio->mute && audio->clip()) audio->PlayOneShot(audio->clip());
    const std::shared_ptr<ISymbolButtonHost> host = Host();
    if (message == ButtonMessage::AutoPlay && !(host && host->AutoState())) {
        if (host) host->OpenMenu();
        if (OnClick) OnClick();
        return;
    }
    if (message == ButtonMessage::Stop && host && host->AutoState()) {
        host->ClickStopButton();
        if (audio) audio->Play();
    } else if (GameObject* controller = ControllerObject()) {
        controller->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
    }
    if (OnClick) OnClick();
}

void SymbolButton::SetStopButton() {
    if (message == ButtonMessage::AutoPlay) {
        SetFace(ButtonStop);
        message = ButtonMessage::Stop;
    } else if (message == ButtonMessage::Stop) {
        SetFace(ButtonAutoPlay);
        message = ButtonMessage::AutoPlay;
    } else if (gameObject()->name() == "Button_End") {
        if (GameObject* controller = ControllerObject())
            if (Transform* autoPlay = controller->transform()->Find("Button_AutoPlay"))
                if (SymbolButton* button = autoPlay->GetComponent<SymbolButton>())
                    button->SetFace(button->ButtonAutoPlay);
    }
}

void SymbolButton::SetButtonTexture(const std::string& textureName) {
    if (textureName == "ButtonAutoPlay")
        SetFace(ButtonAutoPlay);
    else if (textureName == "ButtonStop")
        SetFace(ButtonStop);
}

void SymbolButton::ReTiggerMouseDown() {
    mouseDown = IsUsingLongPress;
    mouseDownTime = 0.0f;
}

}  // namespace Korvane::Bingo::Common
