#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "ui/effects/ColorGroup.h"

#include <vector>

// Sets or tweens the colour or transparency of every world-space sprite and label of a group at
// once; plain text meshes take the colour or the fade but are not tweened.
class SpriteColorGroup : public ColorGroup<engine::SpriteRenderer, engine::Text, engine::TextMesh> {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> allRenderers;
    std::vector<engine::Ref<engine::Text>> allTMP;     // rich text labels
    std::vector<engine::Ref<engine::TextMesh>> allTM;  // plain text meshes

    SpriteColorGroup() = default;
    SpriteColorGroup(const SpriteColorGroup& other)
        : ColorGroup(other), allRenderers(other.allRenderers), allTMP(other.allTMP), allTM(other.allTM) {}

protected:
    std::tuple<std::vector<engine::Ref<engine::SpriteRenderer>>&, std::vector<engine::Ref<engine::Text>>&,
               std::vector<engine::Ref<engine::TextMesh>>&>
    Members() override {
        return {allRenderers, allTMP, allTM};
    }
};
