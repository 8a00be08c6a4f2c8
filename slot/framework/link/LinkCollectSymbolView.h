#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The symbol that flies from a locked cell to the collect board with the cell's value or jackpot.
class LinkCollectSymbolView : public SymbolView {
public:
    engine::Ref<engine::TextMesh> linkNum;
    engine::Ref<engine::SpriteRenderer> symbol_JP;
    std::vector<engine::Ref<engine::GameObject>> jackpotsGroup;  // by jackpot code - 10000
    std::shared_ptr<engine::Material> c2CollectMat;
    std::shared_ptr<engine::Material> c3CollectMat;
    std::shared_ptr<engine::Material> linkNumMaterial;  // the material the label draws with
    int32_t c2SymbolId = 0;
    int32_t c3SymbolId = 0;

    LinkCollectSymbolView() = default;
    LinkCollectSymbolView(const LinkCollectSymbolView&) = default;

    void SetLinkNum(int32_t symbolID, const std::string& linkNumText);
    void SetJackpotSprite(int32_t symbolID);
    void ResetJackpotSprite();
    using SymbolView::PlayAnimation;
    void PlayAnimation(const std::string& stateName, int32_t layer, float normalizedTime);
};

}  // namespace Korvane::Slot
