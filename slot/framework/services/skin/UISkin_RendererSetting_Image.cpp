/*
 * Applies a skin entry's colour to a UI image.
 */
#include "slot/framework/services/skin/UISkin_RendererSetting_Image.h"

#include "slot/framework/services/skin/UISkinSettingFields.h"

namespace Korvane {

// Records the colour in debugColor even when no image is bound, so the field shows which entry
// arrived.
void UISkin_RendererSetting_Image::UpdateSetting(const RendererSetting& setting) {
    debugColor = setting.color;
    if (rendererComponent) rendererComponent->SetColor(setting.color);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_RendererSetting_Image, "Korvane.UISkin_RendererSetting_Image") {
    Korvane::UISkinSettingFields::RendererSetting(type);
}
