/*
 * Stateless helpers that carry a button's visibility and its normal or pressed look over to its
 * label, skipping whatever is null.
 */
#include "ui/effects/TextFollowing.h"

namespace TextFollowing {

void followShown(const engine::Renderer* button, engine::Renderer* label) {
    if (button && label && button->enabled() != label->enabled()) label->SetEnabled(button->enabled());
}

void followPressed(const engine::Material* button, engine::TextMesh* label, engine::Renderer* labelRenderer,
                   const Look& normal, const Look& pressed) {
    if (!button) return;
    // An offset of (0, 0) selects the normal look; any other, such as (0.5, 0), the pressed one.
    const Look& look = button->GetTextureOffset("_MainTex") == engine::Vector2(0, 0) ? normal : pressed;
    if (label) label->color = look.color;
    if (labelRenderer) labelRenderer->SetSharedMaterial(look.fontMaterial);
}

}  // namespace TextFollowing
