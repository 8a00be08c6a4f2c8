/*
 * Applies a text entry to a UI label: its colour first, then its outlines and shadows as effect
 * components on the same object. Each kind of effect is replaced separately, so a repeated update
 * does not pile up components.
 */
#include "slot/framework/services/skin/UISkin_TextSetting_Text.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Shadow.h"
#include "slot/framework/services/skin/UISkinSettingFields.h"

#include <type_traits>
#include <vector>

namespace Korvane {

namespace {

// Replaces the effects of kind E (outlines, or shadows that are not outlines) with one per entry.
template <class E>
void ReplaceEffects(engine::GameObject& object, const std::vector<TextSetting_ExtraSetting>& entries) {
    // Outline derives from Shadow, so this query returns both kinds and the cast tells them apart.
    for (engine::Shadow* effect : object.GetComponents<engine::Shadow>()) {
        const bool isOutline = dynamic_cast<engine::Outline*>(effect) != nullptr;
        // With E as Shadow, a plain shadow matches and is destroyed, while the outlines added by
        // the preceding call stay.
        if (isOutline == std::is_same_v<E, engine::Outline>) engine::Object::DestroyImmediate(effect);
    }
    // An empty list adds nothing, so the object ends up without effects of this kind.
    for (const TextSetting_ExtraSetting& entry : entries) {
        E* effect = object.AddComponent<E>();
        effect->SetEffectDistance(entry.offset);
        effect->SetEffectColor(entry.color);
        effect->SetUseGraphicAlpha(entry.useGraphicAlpha);
    }
}

}  // namespace

void UISkin_TextSetting_Text::UpdateSetting(const TextSetting& setting) {
    debugColor = setting.color;
    if (label) label->SetColor(setting.color);
    ReplaceEffects<engine::Outline>(*gameObject(), setting.outlineSettings);
    ReplaceEffects<engine::Shadow>(*gameObject(), setting.shadowSetting);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_TextSetting_Text, "Korvane.UISkin_TextSetting_Text") {
    Korvane::UISkinSettingFields::TextSetting(type);
}
