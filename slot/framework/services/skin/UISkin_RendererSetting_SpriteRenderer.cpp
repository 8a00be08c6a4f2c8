/*
 * Applies a skin entry's colour to a sprite renderer, by writing its color field directly.
 */
#include "slot/framework/services/skin/UISkin_RendererSetting_SpriteRenderer.h"

#include "slot/framework/services/skin/UISkinSettingFields.h"

namespace Korvane {

// debugColor takes the entry's colour whether or not a renderer is bound.
void UISkin_RendererSetting_SpriteRenderer::UpdateSetting(const RendererSetting& setting) {
    debugColor = setting.color;
    if (rendererComponent) rendererComponent->color = setting.color;
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_RendererSetting_SpriteRenderer, "Korvane.UISkin_RendererSetting_SpriteRenderer") {
    Korvane::UISkinSettingFields::RendererSetting(type);
}
