/*
 * Turns pointer events into looks, sounds and clicks for two kinds of button. On BonusBaseButton a
 * press sets m_IsEntering and shifts the texture to its pressed half, and a release over the
 * button restores the look and raises OnClick. The two kinds reach other objects through
 * SendMessage by method name: a click with listeners sends DisableThisButton to PlayButton, and a
 * tap on BonusButtonPlay sends OnButtonClick to BonusPlay.
 */
#include "bingo/common/client/views/BonusBaseButton.h"

#include "bingo/common/client/views/BonusAudioControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENGINE_TYPE(Korvane::Bingo::Client::BonusBaseButton, "Korvane.Bingo.Client.BonusBaseButton") {
    using C = Korvane::Bingo::Client::BonusBaseButton;
    type.Base<engine::Behaviour>()
        .Field("m_type", &C::m_type)
        .Field("layer", &C::layer)
        .Field("PlayButton", &C::PlayButton)
        .Method("OnButtonClick", &C::OnButtonClick)
        .Method("OnMouseDown", &C::OnMouseDown)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}
ENGINE_TYPE(Korvane::Bingo::Client::BonusButtonPlay, "Korvane.Bingo.Client.BonusButtonPlay") {
    using C = Korvane::Bingo::Client::BonusButtonPlay;
    type.Base<engine::Behaviour>()
        .Field("BonusPlay", &C::BonusPlay)
        .Method("EnableThisButton", &C::EnableThisButton)
        .Method("DisableThisButton", &C::DisableThisButton)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}
ENGINE_ENUM(Korvane::Bingo::Client::BonusBaseButton::ButtonType, "Korvane.Bingo.Client.BonusBaseButton.ButtonType",
            {{0, "Normal"}, {1, "Hover"}, {2, "Pressed"}, {3, "Disable"}});

namespace Korvane::Bingo::Client {

void SetBonusButtonLook(engine::GameObject* object, engine::Vector2 offset) {
    if (!object) return;
    // sharedMaterial is tested first, so material() is asked for only where the renderer has one
    // to give.
    if (auto* renderer = object->GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial())
        renderer->material()->SetMainTextureOffset(offset);
}

namespace {
void SetCollider(engine::GameObject* object, bool on) {
    if (auto* collider = object->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}
}  // namespace

bool BonusBaseButton::Touchable() const {
    const auto* collider = GetComponent<engine::Collider>();
    return m_type != ButtonType::Disable && collider && collider->enabled();
}

void BonusBaseButton::OnButtonExit() {
    m_IsEntering = false;
    ChangeButtonState(ButtonType::Normal);
}

void BonusBaseButton::OnButtonDown() {
    if (m_IsEntering) ChangeButtonState(ButtonType::Pressed);
}

void BonusBaseButton::OnButtonUp() {
    if (!m_IsEntering) return;
    ChangeButtonState(ButtonType::Normal);
    OnButtonClick();
}

void BonusBaseButton::ChangeButtonState(ButtonType type) {
    // Hover and Disable have no look of their own and leave the texture as it is; m_type is not
    // changed here either.
    if (type == ButtonType::Normal)
        SetBonusButtonLook(gameObject(), {0, 0});
    else if (type == ButtonType::Pressed)
        SetBonusButtonLook(gameObject(), {0.5f, 0});
}

void BonusBaseButton::OnButtonClick() {
    if (auto* source = GetComponent<engine::AudioSource>(); source && source->clip())
        BonusAudioControl::CreateAudioPlayOntShot(source->clip());
    // The sound above plays even with no listener, but PlayButton is disabled only after a click
    // that had one.
    if (OnClick.Count() == 0) return;
    OnClick.Invoke();
    if (PlayButton) PlayButton->SendMessage("DisableThisButton", engine::SendMessageOptions::DontRequireReceiver);
}

void BonusBaseButton::OnMouseDown() {
    if (!Touchable()) return;
    // The order matters: OnButtonDown ignores a press unless OnButtonEnter has set m_IsEntering.
    OnButtonEnter();
    OnButtonDown();
}

void BonusBaseButton::OnMouseUpAsButton() {
    if (!Touchable()) return;
    OnButtonUp();
    // Cleared after OnButtonUp, which needs the flag to accept the release; from here a second
    // release without a press does nothing.
    m_IsEntering = false;
}

void BonusButtonPlay::EnableThisButton() {
    SetCollider(gameObject(), true);
    SetBonusButtonLook(gameObject(), {0, 0});
}

void BonusButtonPlay::DisableThisButton() {
    SetCollider(gameObject(), false);
    SetBonusButtonLook(gameObject(), {0.5f, 0});
}

void BonusButtonPlay::OnMouseUpAsButton() {
    const auto* collider = GetComponent<engine::Collider>();
    // A disabled collider marks the button as already used, so a repeated event sends no second
    // OnButtonClick until EnableThisButton has run.
    if (!collider || !collider->enabled()) return;
    if (BonusPlay) BonusPlay->SendMessage("OnButtonClick", engine::SendMessageOptions::DontRequireReceiver);
    if (auto* source = GetComponent<engine::AudioSource>(); source && source->clip()) source->Play();
    DisableThisButton();
}

}  // namespace Korvane::Bingo::Client
