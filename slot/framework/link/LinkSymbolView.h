#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A symbol of the feature's reels: a value label per symbol id and a jackpot picture over it.
class LinkSymbolView : public SymbolView {
public:
    std::vector<engine::Ref<engine::TextMesh>> linkNums;  // by symbol id
    engine::Ref<engine::SpriteRenderer> sprite_JP;

    LinkSymbolView() = default;
    LinkSymbolView(const LinkSymbolView&) = default;

    // With a jackpot picture every label hides; otherwise only the label of `id` shows the text.
    void SetLinkNum(const std::string& linkNumText, const std::shared_ptr<engine::Sprite>& targetJP, int32_t id);
    void SetLinkTextMaterial(const std::shared_ptr<engine::Material>& material);
    void Hide() override;

    std::shared_ptr<engine::Material> linkTextMaterial;  // the first label's material

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
