/*
 * Connects the chain's data with the reels and the overlay view. For each clearing it writes the
 * next screen into the reels, hides the hit cells there and hands the step to the view, which
 * reports back through OnReelSymbolEffectEnd. That report shows the reel cells again and tells the
 * waiting commands. Clearing the dark backgrounds follows the same pattern of request and report,
 * and both still report when there is no view.
 */
#include "slot/games/Ellowyn/ReplaceSymbolControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/ReplaceSymbolControlView.h"

namespace Korvane::Slot::Ellowyn {

void ReplaceSymbolControlMediator::SetReplaceSymbol() {
    // ON_SYMBOL_SETUP can arrive more than once; the overlay's cells are built from the first one
    // that finds a view.
    if (view && reelProxy && !view->InsteadSymbolInitialized())
        view->CheckReplaceSymbol(reelProxy->allSymbols, gameStateProxy->curScene);
}

void ReplaceSymbolControlMediator::OnFreeGameResume() {
    // The darkened grid is worked out from the recovered freeResultIndex, and the view applies it
    // without playing the earlier clearings.
    if (view && featureProxy && recoveryProxy)
        view->Darken(featureProxy->ResumedFrom(recoveryProxy->recoveryInfo.freeResultIndex).darkened);
}

// Shows or hides one reel cell, with x as the reel and y as the row. The reelProxy must be set.
void ReplaceSymbolControlMediator::ToggleReelSymbol(const engine::Vector2& cell, bool visible) {
    ChangeSymbolInfo info;
    info.position = cell;
    info.visible = visible;
    reelProxy->RequestToggleSymbol(info);
}

void ReplaceSymbolControlMediator::StartDoReelSymbolEffect() {
    // When no further match follows, the symbols to drop in come from lastScreenSymbol; otherwise
    // they come from nextScreenSymbol.
    const bool lastStep = !featureProxy->HasMatchingSymbolNextRound();
    const FeatureProxy::Grid& next = lastStep ? featureProxy->lastScreenSymbol : featureProxy->nextScreenSymbol;
    const FeatureProxy::Grid& screen = spinProxy->screenSymbol;
    // Both grids bound the loops, so a cell missing from either one is left unchanged.
    for (size_t reel = 0; reel < screen.size() && reel < next.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size() && row < next[reel].size(); ++row) {
            ChangeSymbolInfo info;
            // Positions carry the indices as floats: reel 2, row 1 becomes {2, 1}.
            info.position = {static_cast<float>(reel), static_cast<float>(row)};
            info.symbolID = next[reel][row];
            info.visible = true;
            reelProxy->RequestChangeSymbol(info);
        }
    const auto& hits = featureProxy->screenSymbolHitPos;
    if (!view) {
        // No overlay: the reels hold the next screen and the step ends at once.
        OnReelSymbolEffectEnd({});
        return;
    }
    // The reels already hold the new symbols, so the hit cells are hidden until the overlay has
    // dropped those symbols in. Otherwise the result would show behind the shattering.
    for (size_t reel = 0; reel < hits.size(); ++reel)
        for (size_t row = 0; row < hits[reel].size(); ++row)
            if (hits[reel][row]) ToggleReelSymbol({static_cast<float>(reel), static_cast<float>(row)}, false);
    view->StartStep(hits, featureProxy->nowScreenSymbol, next);
}

void ReplaceSymbolControlMediator::OnReelSymbolEffectEnd(const std::vector<engine::Vector2>& hits) {
    // Done before the broadcasts because hits is the view's own hitPos, which a step started by a
    // listener would clear.
    for (const engine::Vector2& cell : hits) ToggleReelSymbol(cell, true);
    if (listener) {
        listener->Broadcast(FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED);
        listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    }
    featureProxy->OnReplaceSymbolEnd();
}

void ReplaceSymbolControlMediator::QuikeResetBackground() {
    // The immediate reset for the start of a round; unlike ResetBackground it sends no completion
    // message.
    if (view) view->QuikeResetBackground();
}

void ReplaceSymbolControlMediator::ResetBackground() {
    if (view)
        view->ResetBackground();
    else
        OnClearSymbolBackgroundEnd();
}

void ReplaceSymbolControlMediator::OnClearSymbolBackgroundEnd() {
    if (listener) listener->Broadcast(FeatureEvent::ON_CLEAR_SYMBOL_BACKGROUND_COMPLETED);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ReplaceSymbolControlMediator, "Korvane.Slot.Ellowyn.ReplaceSymbolControlMediator") {
    using Korvane::Slot::Ellowyn::FeatureEvent;
    using Korvane::Slot::Ellowyn::ReplaceSymbolControlMediator;
    // ResetBackground is bound to REQUEST_CLEAR_SYMBOL_BACKGROUND and the immediate reset to
    // REQUEST_SET_START_PARAMETER; swapping them would leave the sender of the first without its
    // completion message.
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &ReplaceSymbolControlMediator::spinProxy, {{"inject"}})
        .Field("reelProxy", &ReplaceSymbolControlMediator::reelProxy, {{"inject"}})
        .Field("gameStateProxy", &ReplaceSymbolControlMediator::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &ReplaceSymbolControlMediator::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &ReplaceSymbolControlMediator::recoveryProxy, {{"inject"}})
        .Method("SetReplaceSymbol", &ReplaceSymbolControlMediator::SetReplaceSymbol,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("StartDoReelSymbolEffect", &ReplaceSymbolControlMediator::StartDoReelSymbolEffect,
                {MessageListenerAttribute(FeatureEvent::REQUEST_REEL_SYMBOL_EFFECT)})
        .Method("QuikeResetBackground", &ReplaceSymbolControlMediator::QuikeResetBackground,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SET_START_PARAMETER)})
        .Method("ResetBackground", &ReplaceSymbolControlMediator::ResetBackground,
                {MessageListenerAttribute(FeatureEvent::REQUEST_CLEAR_SYMBOL_BACKGROUND)})
        .Method("OnFreeGameResume", &ReplaceSymbolControlMediator::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
