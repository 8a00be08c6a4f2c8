/*
 * Applies a text entry's colour to a TextMesh label. The entry's outlines and shadows are not used
 * here.
 */
#include "slot/framework/services/skin/UISkin_TextSetting_TMP.h"

#include "slot/framework/services/skin/UISkinSettingFields.h"

namespace Korvane {

// debugColor is set even without a label.
void UISkin_TextSetting_TMP::UpdateSetting(const TextSetting& setting) {
    debugColor = setting.color;
    if (label) label->color = setting.color;
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_TextSetting_TMP, "Korvane.UISkin_TextSetting_TMP") {
    Korvane::UISkinSettingFields::TextSetting(type);
}
