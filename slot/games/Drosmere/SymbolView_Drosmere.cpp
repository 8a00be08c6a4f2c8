/*
 * Draws a multiplier box and label on a reel symbol when its id is one of the three wilds. A new
 * id runs through SetSymbolID, which asks the mediator for the wild's current multiplier, takes
 * matching art from the container and shows both renderers, or hides them for other ids. The
 * multiplier is read at that moment, so a later change shows once the symbol is set again.
 */
#include "slot/games/Drosmere/SymbolView_Drosmere.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"

namespace Korvane::Slot::Drosmere {

namespace {

void SetActive(const engine::Ref<engine::SpriteRenderer>& renderer, bool active) {
    if (renderer) renderer->gameObject()->SetActive(active);
}

}  // namespace

void SymbolView_Drosmere::Awake() {
    SymbolView::Awake();
    Injector::Inject(this);
    // Registration needs the injected mediator, so it comes after Inject.
    if (mediator) mediator->Register(this);
}

void SymbolView_Drosmere::SetSymbolID(int32_t id) {
    SymbolView::SetSymbolID(id);
    SymbolID = id;
    if (FeatureProxy_Drosmere::IsWild(id))
        SetSymbolMultiplier(id);
    else
        SetBoxMutiplier(false);
}

void SymbolView_Drosmere::SetSymbolMultiplier(int32_t id) {
    if (!FeatureProxy_Drosmere::IsWild(id)) return;
    // Without a mediator m is 0, for which the container has no art, so both sprites are cleared.
    const int32_t m = mediator ? mediator->GetWildMultiplierByID(id) : 0;
    const SymbolMultiplierContainer* art = symbolMultiplierContainer.Get();
    if (Symbol_Box) Symbol_Box->SetSprite(art ? art->GetBoxSprite(id, m) : nullptr);
    if (SymbolMultiplier) SymbolMultiplier->SetSprite(art ? art->GetSprite(id, m) : nullptr);
    SetBoxMutiplier(true);
}

void SymbolView_Drosmere::SetBoxMutiplier(bool visible) {
    SetActive(Symbol_Box, visible);
    SetActive(SymbolMultiplier, visible);
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::SymbolView_Drosmere, "Korvane.Slot.Drosmere.SymbolView_Drosmere") {
    using Korvane::Slot::Drosmere::SymbolView_Drosmere;
    type.Base<Korvane::Slot::SymbolView>()
        .Implements<Korvane::IView>()
        .Field("mediator", &SymbolView_Drosmere::mediator, {{"inject"}})
        .Field("Symbol_Box", &SymbolView_Drosmere::Symbol_Box)
        .Field("SymbolMultiplier", &SymbolView_Drosmere::SymbolMultiplier)
        .Field("symbolMultiplierContainer", &SymbolView_Drosmere::symbolMultiplierContainer);
}
