#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A win cell of several sprite layers: the background, then each layer, then the foreground,
// one sorting step apart.
class SortableSymbolView : public WinSymbolView {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    int32_t sortingOrderStep = 0;

    SortableSymbolView() = default;
    SortableSymbolView(const SortableSymbolView&) = default;

    void SetLayer(const std::string& layerName) override;
    void SetSortingOrder(int32_t sortingOrder) override;
};

}  // namespace Korvane::Slot
