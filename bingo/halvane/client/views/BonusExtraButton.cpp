/*
 * Turns a touch on the button into a request to the point container, with a click sound and a
 * change of look. The container is looked up once in Awake and the touch handlers are registered
 * by name. Each part of a press is optional: without a container or an audio source the rest still
 * happens.
 */
#include "bingo/halvane/client/views/BonusExtraButton.h"

#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusExtraButton, "Korvane.Bingo.Halvane.BonusExtraButton") {
    type.Base<engine::Behaviour>()
        .Field("BonusBattlerContainer", &BonusExtraButton::BonusBattlerContainer)
        .Method("OnMouseDown", &BonusExtraButton::OnMouseDown)
        .Method("OnMouseUp", &BonusExtraButton::OnMouseUp);
}

void BonusExtraButton::Awake() {
    if (engine::GameObject* holder = BonusBattlerContainer.Get())
        _bonusPointer = holder->GetComponent<BonusBattlePointcontainer>();
    // Left empty when the input settings have no button of this object's name.
    buttonName = engine::Input::HasButton(gameObject()->name()) ? gameObject()->name() : std::string();
}

void BonusExtraButton::ShowPressed(bool pressed) {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    // The texture holds both looks side by side: offset 0 shows the released half, 0.5 the pressed
    // one.
    if (const std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr)
        material->SetMainTextureOffset(engine::Vector2(pressed ? 0.5f : 0.0f, 0));
}

void BonusExtraButton::OnMouseDown() {
    if (BonusBattlePointcontainer* points = _bonusPointer.Get()) points->GetExtraButton();
    if (engine::AudioSource* click = GetComponent<engine::AudioSource>()) click->Play();
    ShowPressed(true);
}

void BonusExtraButton::OnMouseUp() { ShowPressed(false); }

}  // namespace Korvane::Bingo::Halvane
