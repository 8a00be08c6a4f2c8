/*
 * Controls one wheel item's value label and face. Enabling it blanks the label and hides the face,
 * so a value or face must be set after the item is enabled. The value chooses both the label's
 * text and its material through the level helpers.
 */
#include "slot/games/Corvellin/MultiplierItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Corvellin/MultiplierLevel.h"

namespace Korvane::Slot::Corvellin {

void MultiplierItem::Awake() {
    // The animator comes from the face object, so without a face PlayFace does nothing.
    if (monkeyFace) monkeyFaceAnimator = monkeyFace->GetComponent<SymbolView>();
}

void MultiplierItem::OnEnable() {
    if (multiplierText) {
        multiplierText->SetText("");
        multiplierText->gameObject()->SetActive(false);
    }
    SetFaceActive(false);
}

void MultiplierItem::SetValueAndShow(int32_t value) {
    if (!multiplierText) return;
    const std::shared_ptr<engine::Material> material =
        LevelMaterial(value, multiplierLv1, multiplierLv2, multiplierLv3);
    // The material is set only when the level's material differs from the current one. For
    // example, 25 takes multiplierLv2 and, at the default size, reads "25<size=10>x".
    if (multiplierText->material() != material) multiplierText->SetMaterial(material);
    multiplierText->SetText(MultiplierText(value, multiplierText_X_FontSize));
    multiplierText->gameObject()->SetActive(true);
}

void MultiplierItem::SetFaceActive(bool active) {
    if (monkeyFace) monkeyFace->SetActive(active);
}

void MultiplierItem::PlayFace(const std::string& state) {
    if (!monkeyFaceAnimator) return;
    // The animator's own controller is put in place before each play, then the state is started.
    monkeyFaceAnimator->SetRuntimeAnimatorController(monkeyFaceAnimator->animatorController);
    monkeyFaceAnimator->PlayAnimation(state, 0);
}

}  // namespace Korvane::Slot::Corvellin

ENGINE_TYPE(Korvane::Slot::Corvellin::MultiplierItem, "Korvane.Slot.Corvellin.MultiplierItem") {
    using Korvane::Slot::Corvellin::MultiplierItem;
    type.Base<engine::Behaviour>()
        .Field("multiplierText", &MultiplierItem::multiplierText)
        .Field("monkeyFace", &MultiplierItem::monkeyFace)
        .Field("multiplierLv1", &MultiplierItem::multiplierLv1)
        .Field("multiplierLv2", &MultiplierItem::multiplierLv2)
        .Field("multiplierLv3", &MultiplierItem::multiplierLv3)
        .Field("multiplierText_X_FontSize", &MultiplierItem::multiplierText_X_FontSize);
}
