/*
 * Writes one alpha over two lists, sprites through their public colour and labels by copying the
 * colour, changing it and setting it back.
 */
#include "slot/games/Corvellin/SpriteRenderGroup.h"

#include "engine/reflect/TypeBuilder.h"

void SpriteRenderGroup::SetSpriteRenderAlpha(float value) {
    for (const auto& renderer : spriteRenderersInChildren) {
        // This ends the whole loop: with entry 2 of four gone, entries 0 and 1 take the value and
        // 3 keeps its old alpha.
        if (!renderer) return;
        renderer->color.a = value;
    }
}

void SpriteRenderGroup::SetTextLabelAlpha(float value) {
    for (const auto& label : textLabelsInChildren) {
        if (!label) return;
        engine::Color color = label->color();
        color.a = value;
        label->SetColor(color);
    }
}

ENGINE_TYPE(SpriteRenderGroup, "SpriteRenderGroup") {
    type.Base<engine::Behaviour>()
        .Field("spriteRenderersInChildren", &SpriteRenderGroup::spriteRenderersInChildren)
        .Field("textLabelsInChildren", &SpriteRenderGroup::textLabelsInChildren)
        .Method("SetSpriteRenderAlpha", &SpriteRenderGroup::SetSpriteRenderAlpha)
        .Method("SetTextLabelAlpha", &SpriteRenderGroup::SetTextLabelAlpha);
}
