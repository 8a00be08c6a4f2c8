/*
 * Shows a symbol's value label or its jackpot picture, and clears both when the symbol hides.
 * SetLinkNum sets the whole display each time, so nothing from an earlier call stays visible.
 */
#include "slot/framework/link/LinkSymbolView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void LinkSymbolView::Awake() {
    SymbolView::Awake();
    if (sprite_JP) sprite_JP->SetSprite(nullptr);
}

void LinkSymbolView::SetLinkNum(const std::string& linkNumText, const std::shared_ptr<engine::Sprite>& targetJP,
                                int32_t id) {
    if (sprite_JP) {
        sprite_JP->SetSprite(targetJP);
        sprite_JP->gameObject()->SetActive(targetJP != nullptr);
    }
    for (size_t i = 0; i < linkNums.size(); ++i) {
        if (!linkNums[i]) continue;
        linkNums[i]->text = linkNumText;
        // With id 2 and no picture only linkNums[2] is active; an id outside the list, such as -1,
        // leaves them all hidden.
        linkNums[i]->gameObject()->SetActive(static_cast<int32_t>(i) == id && !targetJP);
    }
}

void LinkSymbolView::SetLinkTextMaterial(const std::shared_ptr<engine::Material>& material) {
    linkTextMaterial = material;
}

void LinkSymbolView::Hide() {
    SymbolView::Hide();
    // Clears text and picture too, so the symbol does not bring back its old value when shown
    // again.
    SetLinkNum({}, nullptr, -1);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkSymbolView, "Korvane.Slot.LinkSymbolView") {
    using Korvane::Slot::LinkSymbolView;
    type.Base<Korvane::Slot::SymbolView>()
        .Field("linkNums", &LinkSymbolView::linkNums)
        .Field("sprite_JP", &LinkSymbolView::sprite_JP);
}
