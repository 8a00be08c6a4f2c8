/*
 * Applies a text entry's colour to a UI text label through its setter; outlines and shadows in the
 * entry are ignored.
 */
#include "slot/framework/services/skin/UISkin_TextSetting_TMP_UGUI.h"

#include "slot/framework/services/skin/UISkinSettingFields.h"

namespace Korvane {

// debugColor is set even without a label.
void UISkin_TextSetting_TMP_UGUI::UpdateSetting(const TextSetting& setting) {
    debugColor = setting.color;
    if (label) label->SetColor(setting.color);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_TextSetting_TMP_UGUI, "Korvane.UISkin_TextSetting_TMP_UGUI") {
    Korvane::UISkinSettingFields::TextSetting(type);
}
