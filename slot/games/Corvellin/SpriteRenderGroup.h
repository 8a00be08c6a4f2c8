#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <vector>

// Fades a group of sprites and text labels together.
class SpriteRenderGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderersInChildren;
    std::vector<engine::Ref<engine::Text>> textLabelsInChildren;

    SpriteRenderGroup() = default;
    SpriteRenderGroup(const SpriteRenderGroup&) = default;

    // Each stops at the first entry that has gone and keeps the colours' red, green and blue.
    void SetSpriteRenderAlpha(float value);
    void SetTextLabelAlpha(float value);
};
