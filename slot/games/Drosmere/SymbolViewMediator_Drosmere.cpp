/*
 * Links the reel symbols with the game's shared state. Symbols register themselves and are kept by
 * reference; they ask here for a wild's multiplier, and a multiplier broadcast makes the kept
 * symbols hide their boxes. The injected proxies may be absent, in which case the queries fall
 * back to 0 or GameState::None.
 */
#include "slot/games/Drosmere/SymbolViewMediator_Drosmere.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Drosmere/FeatureEvent.h"
#include "slot/games/Drosmere/SymbolView_Drosmere.h"

namespace Korvane::Slot::Drosmere {

void SymbolViewMediator_Drosmere::Register(IView* registered) {
    IMediator::Register(registered);
    auto* view = dynamic_cast<SymbolView_Drosmere*>(registered);
    if (!view) return;
    // A view that registers again is not added twice.
    if (std::none_of(views.begin(), views.end(),
                     [view](const engine::Ref<SymbolView_Drosmere>& kept) { return kept.Get() == view; }))
        views.emplace_back(view);
}

void SymbolViewMediator_Drosmere::CloseSymboliMultiplier() {
    // Entries are not removed when a symbol goes away, so a reference can be empty.
    for (const engine::Ref<SymbolView_Drosmere>& view : views)
        if (view) view->CloseSymbolMultiplier();
}

int32_t SymbolViewMediator_Drosmere::GetWildMultiplierByID(int32_t id) const {
    return featureProxy ? featureProxy->GetWildMultiplierByID(id) : 0;
}

GameState SymbolViewMediator_Drosmere::GetCurGameState() const {
    return gameStateProxy ? gameStateProxy->curState : GameState::None;
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::SymbolViewMediator_Drosmere, "Korvane.Slot.Drosmere.SymbolViewMediator_Drosmere") {
    using Korvane::Slot::Drosmere::SymbolViewMediator_Drosmere;
    // The listener attribute ties CloseSymboliMultiplier to the event that UpdateWildNewMultiplier
    // broadcasts.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &SymbolViewMediator_Drosmere::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &SymbolViewMediator_Drosmere::gameStateProxy, {{"inject"}})
        .Field("winProxy", &SymbolViewMediator_Drosmere::winProxy, {{"inject"}})
        .Method("CloseSymboliMultiplier", &SymbolViewMediator_Drosmere::CloseSymboliMultiplier,
                {MessageListenerAttribute(Korvane::Slot::Drosmere::FeatureEvent::FREEGAME_CLOSE_SYMBOL_MULTIPLIER)});
}
