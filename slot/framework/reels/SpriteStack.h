#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A symbol drawn as a stack of sprites: the background at the bottom, then each extra sprite,
// then the foreground on top, one sorting step apart. Missing renderers are skipped.
struct SpriteStack {
    engine::SpriteRenderer* foreground;
    const std::vector<engine::Ref<engine::SpriteRenderer>>& extras;
    engine::SpriteRenderer* background;

    void SetLayer(const std::string& layerName) const {
        if (foreground) foreground->SetSortingLayerName(layerName);
        for (const auto& sprite : extras)
            if (sprite) sprite->SetSortingLayerName(layerName);
        if (background) background->SetSortingLayerName(layerName);
    }
    void SetSortingOrder(int32_t sortingOrder, int32_t step) const {
        if (background) background->SetSortingOrder(sortingOrder);
        int32_t k = 1;
        for (const auto& sprite : extras) {
            if (sprite) sprite->SetSortingOrder(sortingOrder + k * step);
            ++k;
        }
        if (foreground) foreground->SetSortingOrder(sortingOrder + k * step);
    }
};

}  // namespace Korvane::Slot
