/*
 * Sends each call on to both butterflies through Both, which passes over an unset one, so a pair
 * with one side still works. Show and Hide also switch the pair's own object.
 */
#include "slot/games/Ilvanta/ButterflyPassByView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ilvanta {

void ButterflyPassByView::PlayAnimation(std::string_view playID, float frame) {
    // The lambda holds its arguments by reference, which is sound because Both runs it before this
    // call returns.
    Both([&](SymbolView& butterfly) { butterfly.PlayAnimation(playID, frame); });
}

void ButterflyPassByView::SetLayer(const std::string& layerName) {
    Both([&](SymbolView& butterfly) { butterfly.SetLayer(layerName); });
}

void ButterflyPassByView::SetRuntimeAnimatorController(
    const std::shared_ptr<engine::RuntimeAnimatorController>& controller) {
    Both([&](SymbolView& butterfly) { butterfly.SetRuntimeAnimatorController(controller); });
}

// PlayPassBy calls this ahead of PlayAnimation, so the pair is active before its clip is asked
// for.
void ButterflyPassByView::Show() {
    gameObject()->SetActive(true);
    Both([](SymbolView& butterfly) { butterfly.Show(); });
}

void ButterflyPassByView::Hide() {
    gameObject()->SetActive(false);
    Both([](SymbolView& butterfly) { butterfly.Hide(); });
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::ButterflyPassByView, "Korvane.Slot.Ilvanta.ButterflyPassByView") {
    using Korvane::Slot::Ilvanta::ButterflyPassByView;
    type.Base<engine::Behaviour>()
        .Field("left", &ButterflyPassByView::left)
        .Field("right", &ButterflyPassByView::right);
}
