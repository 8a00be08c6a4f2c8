#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Norvessa_Fire {

// A win-layer cell with a picture between its foreground and background: the badge of a
// multiplier wild and the wild drawn with its multiplier.
class WinSymbolView_Norvessa_Fire : public WinSymbolView {
public:
    engine::Ref<engine::SpriteRenderer> middleground;

    WinSymbolView_Norvessa_Fire() = default;
    WinSymbolView_Norvessa_Fire(const WinSymbolView_Norvessa_Fire&) = default;

    void SetLayer(const std::string& layerName) override;
    // The background at the order, the middle picture one above it, the foreground two above.
    void SetSortingOrder(int32_t sortingOrder) override;
    virtual void SetMiddleground(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace Korvane::Slot::Norvessa_Fire
