#pragma once

#include "engine/render/SpriteRenderer.h"
#include "ui/effects/ColorGroup.h"

#include <vector>

// Sets or tweens the colour or transparency of every world-space sprite of a group at once.
class SpriteColorGroup : public ColorGroup<engine::SpriteRenderer> {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> allRenderers;

    SpriteColorGroup() = default;
    SpriteColorGroup(const SpriteColorGroup& other) : ColorGroup(other), allRenderers(other.allRenderers) {}

protected:
    std::vector<engine::Ref<engine::SpriteRenderer>>& Members() override { return allRenderers; }
};
