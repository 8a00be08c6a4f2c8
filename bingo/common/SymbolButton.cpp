/*
 * Gives the press-and-hold logic a mesh button's look, keyboard input and click targets. Update
 * feeds the hardware key into the same OnMouseDown and OnMouseUp that touches use, and Click sends
 * the result to the host or to the controller, depending on message and the auto-play state. The
 * buy-extra-ball button adds a cooldown: ShowPress disables its collider and clears EnablePress,
 * and Update restores both after PressTime. SetUp must run first, as it binds the key name and
 * controller.
 */
#include "bingo/common/SymbolButton.h"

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
    C::DescribeTouches(C::DescribeFields(type.Base<Behaviour>())
                           .Field("ButtonAutoPlay", &C::ButtonAutoPlay)
                           .Field("ButtonStop", &C::ButtonStop)
                           .Field("PressTime", &C::PressTime)
                           .Field("AutoSettingManager", &C::AutoSettingManager))
        .Method("SetStopButton", &C::SetStopButton)
        .Method("SetButtonTexture", &C::SetButtonTexture)
        .Method("SetButtonMessage", &C::SetButtonMessage)
        .Method("SetIsUsingLongPress", &C::SetIsUsingLongPress)
        .Method("ReTiggerMouseDown", static_cast<void (C::*)()>(&C::ReTiggerMouseDown));
}

namespace Korvane::Bingo::Common {

// OnClick handlers and the cooldown state are not taken over, so a copy starts enabled and with no
// listener.
SymbolButton::SymbolButton(const SymbolButton& other)
    : PressHoldButton(other),
      ButtonAutoPlay(other.ButtonAutoPlay),
      ButtonStop(other.ButtonStop),
      PressTime(other.PressTime),
      AutoSettingManager(other.AutoSettingManager) {}

void SymbolButton::SetUp() {
    // The normal look is the texture offset (0, 0), whatever offset the material had; mouseDownPos
    // comes from the scene.
    if (GetComponent<Renderer>()) normalPos = Vector2(0, 0);
    BindMessage();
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

// Bypasses beginClick, so a pending longPressed is neither checked nor cleared, and the clip goes
// up as "PlayAudio" instead of playing on the button.
void SymbolButton::ClickWithoutCloseMenu() {
    NormalLook();
    if (AudioSource* audio = GetComponent<AudioSource>())
        SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
    sendButtonClicked();
}

void SymbolButton::Update() {
    if (MachineLock::IsLocked()) {
        const std::shared_ptr<ISymbolButtonHost> host = Host();
        // Returning here also stops the buy-extra-ball cooldown for the frame. When the host does
        // not hold the frame, a locked machine still gets this far, but OnMouseDown refuses new
        // presses itself.
        if (host && host->LockHoldsButtonFrame()) return;
    }
    HardwareKey();
    if (!IsBuyExtraBall()) return;
    if (!EnablePress) {
        // With PressTime at 0.5 and frames of 0.125 s, the button comes back on the fourth counted
        // frame.
        ExtraEnableTime += Time::deltaTime();
        if (ExtraEnableTime >= PressTime) {
            EnablePress = true;
            ExtraEnableTime = 0.0f;
        }
    }
    if (EnablePress) {
        // Repeated in each frame while EnablePress is true, so a buy-extra-ball collider switched
        // off elsewhere is turned on again here.
        if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(true);
        NormalLook();
    }
}

// A collider above the button (a dialog over it) takes the key. The ray is cast only in a frame in
// which the key changed, the only frames that read it.
void SymbolButton::HardwareKey() {
    if (buttonName.empty()) return;
    Collider* collider = GetComponent<Collider>();
    // Disabling the collider therefore silences the key too.
    if (!collider || !collider->enabled()) return;
    const bool down = Input::GetButtonDown(buttonName), up = Input::GetButtonUp(buttonName);
    if (!down && !up) return;
    // The press may run Click and its receivers, which can destroy this button, so the handle is
    // tested before the release touches it. Both edges in one frame give a press, then a release.
    const Ref<SymbolButton> self(this);
    const Vector3 origin = transform()->position();
    if (down && !Physics::Raycast(origin, Vector3(0, 1, 0))) OnMouseDown();
    if (self && up && !Physics::Raycast(origin, Vector3(0, 1, 0))) OnMouseUp();
}

void SymbolButton::ShowPress() {
    Collider* collider = GetComponent<Collider>();
    if (GetComponent<Renderer>() && collider && collider->enabled()) {
        PressedLook();
        // No second touch or key can land until Update enables the collider again.
        if (IsBuyExtraBall()) collider->SetEnabled(false);
    }
    // Outside the look check, so the cooldown starts even for a button without a renderer.
    if (IsBuyExtraBall()) EnablePress = false;
}

void SymbolButton::Click() {
    if (!beginClick()) return;
    AudioSource* audio = GetComponent<AudioSource>();
    const std::shared_ptr<ISymbolButtonHost> host = Host();
    // Outside auto-play this click opens the menu and never reaches the controller, though OnClick
    // still runs. Once auto-play is on, an AutoPlay button falls through and reports like the
    // others.
    if (message == ButtonMessage::AutoPlay && !(host && host->AutoState())) {
        if (host) host->OpenMenu();
        if (OnClick) OnClick();
        return;
    }
    // A Stop button pressed while auto-play is off takes the else branch and sends
    // "ButtonClicked".
    if (message == ButtonMessage::Stop && host && host->AutoState()) {
        host->ClickStopButton();
        if (audio) audio->Play();
    } else {
        sendButtonClicked();
    }
    if (OnClick) OnClick();
}

// Flips face and message together, so two calls bring an AutoPlay button back to where it began.
void SymbolButton::SetStopButton() {
    if (message == ButtonMessage::AutoPlay) {
        SetFace(ButtonStop);
        message = ButtonMessage::Stop;
    } else if (message == ButtonMessage::Stop) {
        SetFace(ButtonAutoPlay);
        message = ButtonMessage::AutoPlay;
    } else if (gameObject()->name() == "Button_End") {
        // Button_End changes neither its own face nor its message; it repaints the Button_AutoPlay
        // child of its controller, whose message stays as it was.
        if (GameObject* controller = ControllerObject())
            if (Transform* autoPlay = controller->transform()->Find("Button_AutoPlay"))
                if (SymbolButton* button = autoPlay->GetComponent<SymbolButton>())
                    button->SetFace(button->ButtonAutoPlay);
    }
}

// The accepted names are those of the two texture fields; another name leaves the face alone.
void SymbolButton::SetButtonTexture(const std::string& textureName) {
    if (textureName == "ButtonAutoPlay")
        SetFace(ButtonAutoPlay);
    else if (textureName == "ButtonStop")
        SetFace(ButtonStop);
}

}  // namespace Korvane::Bingo::Common
