#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/win/HitSymbolView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A landing view of several sprite layers: the background, then each layer, then the foreground,
// one sorting step apart.
class SortableHitSymbolView : public HitSymbolView {
public:
    engine::Ref<engine::SpriteRenderer> background;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    int32_t sortingOrderStep = 0;

    SortableHitSymbolView() = default;
    SortableHitSymbolView(const SortableHitSymbolView&) = default;

    void SetLayer(const std::string& layerName) override;
    void SetSortingOrder(int32_t sortingOrder) override;
};

}  // namespace Korvane::Slot
