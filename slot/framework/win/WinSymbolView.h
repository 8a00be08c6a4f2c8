#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot {

// One cell of the win layer: the winning symbol drawn above the reel, a background behind it
// and the win's amount.
class WinSymbolView : public SymbolView {
public:
    engine::Ref<engine::TextMesh> winCreditTxt;
    engine::Ref<engine::SpriteRenderer> background;
    int32_t orginalSortingLayer = 0;  // the background's sorting order when initialised

    WinSymbolView() = default;
    WinSymbolView(const WinSymbolView&) = default;

    // Foreground and background share the layer; the foreground draws one above the background.
    void SetLayer(const std::string& layerName) override;
    void SetSortingOrder(int32_t sortingOrder) override;
    virtual void SetBackground(const std::shared_ptr<engine::Sprite>& sprite);

    void ResetSortingOrder() { SetSortingOrder(orginalSortingLayer); }
    // Empty for 0 or less.
    void SetCredit(int64_t amount);
    void Init();

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
