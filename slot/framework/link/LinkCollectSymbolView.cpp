/*
 * Dresses the flying symbol for one cell, either with an amount or with a jackpot picture. The
 * same object serves cell after cell, so both setters first hide the picture left by the previous
 * one.
 */
#include "slot/framework/link/LinkCollectSymbolView.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkRespinGameResult.h"

namespace Korvane::Slot {

// An ID that matches neither c2SymbolId nor c3SymbolId keeps the material of the call before; if
// both IDs are equal, the c2 material wins.
void LinkCollectSymbolView::SetLinkNum(int32_t symbolID, const std::string& linkNumText) {
    ResetJackpotSprite();
    if (symbolID == c2SymbolId)
        linkNumMaterial = c2CollectMat;
    else if (symbolID == c3SymbolId)
        linkNumMaterial = c3CollectMat;
    if (!linkNum) return;
    linkNum->text = linkNumText;
    // An empty text switches the label's object off, and the next amount switches it on again.
    linkNum->gameObject()->SetActive(!linkNumText.empty());
}

void LinkCollectSymbolView::SetJackpotSprite(int32_t symbolID) {
    ResetJackpotSprite();
    if (linkNum) linkNum->text.clear();
    // Jackpot codes count up from kJackpotCode: with 10000 as the base, 10002 selects entry 2. A
    // code outside the list, or an empty entry, shows no picture.
    const int32_t index = symbolID - LinkRespinGameResult::kJackpotCode;
    if (index >= 0 && index < static_cast<int32_t>(jackpotsGroup.size()) && jackpotsGroup[static_cast<size_t>(index)])
        jackpotsGroup[static_cast<size_t>(index)]->SetActive(true);
}

void LinkCollectSymbolView::ResetJackpotSprite() {
    for (const auto& group : jackpotsGroup)
        if (group) group->SetActive(false);
}

// The layer is accepted but not used; the base class plays the state from the given time.
void LinkCollectSymbolView::PlayAnimation(const std::string& stateName, int32_t, float normalizedTime) {
    SymbolView::PlayAnimation(stateName, normalizedTime);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkCollectSymbolView, "Korvane.Slot.LinkCollectSymbolView") {
    using Korvane::Slot::LinkCollectSymbolView;
    type.Base<Korvane::Slot::SymbolView>()
        .Field("linkNum", &LinkCollectSymbolView::linkNum)
        .Field("symbol_JP", &LinkCollectSymbolView::symbol_JP)
        .Field("jackpotsGroup", &LinkCollectSymbolView::jackpotsGroup)
        .Field("c2CollectMat", &LinkCollectSymbolView::c2CollectMat)
        .Field("c3CollectMat", &LinkCollectSymbolView::c3CollectMat)
        .Field("c2SymbolId", &LinkCollectSymbolView::c2SymbolId)
        .Field("c3SymbolId", &LinkCollectSymbolView::c3SymbolId);
}
