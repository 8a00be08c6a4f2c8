/*
 * Turns reel and win messages into calls on the highlight view. The symbol setup message hands
 * over the cells from which the view builds its boxes, the show-all message outlines the wins
 * together, and each recurring message replaces what is shown by a single win. recurringCount
 * carries the turn from one recurring message to the next, and the show-all message sets it back.
 * Both win handlers do nothing when the scene returned from is the free game.
 */
#include "slot/games/Ellowyn/ShiningRecurringMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/games/Ellowyn/ShiningRecurringView.h"

namespace Korvane::Slot::Ellowyn {

void ShiningRecurringMediator::SetShiningSymbolPosition() {
    if (view && reelProxy) view->SetShiningSymbol(reelProxy->allSymbols);
}

void ShiningRecurringMediator::DoShiningAllWin() {
    // Reset ahead of the guards, so the turn starts at the first win again even when nothing is
    // outlined here.
    recurringCount = 0;
    if (!view || !winProxy->haveWin || !winProxy->winParseData) return;
    if (gameStateProxy->backFromScene() == GameScene::Free) return;
    view->ShowBoxes(winProxy->winParseData->winInfos);
}

void ShiningRecurringMediator::DoShowWin() {
    if (!view || gameStateProxy->backFromScene() == GameScene::Free) return;
    // Cleared before the wins are looked at, so a message that finds none still removes the
    // previous outline.
    view->ClearPlayingBoxs();
    if (!winProxy->winParseData || winProxy->winParseData->winInfos.empty()) return;
    const auto& wins = winProxy->winParseData->winInfos;
    // The win list may have become shorter since the last message; an index outside it starts over
    // at 0.
    if (recurringCount < 0 || static_cast<size_t>(recurringCount) >= wins.size()) recurringCount = 0;
    view->ShowBoxes({wins[static_cast<size_t>(recurringCount)]});
    ++recurringCount;
    // Wraps as soon as the last win is shown: three wins are outlined as 0, 1, 2, 0.
    if (static_cast<size_t>(recurringCount) >= wins.size()) recurringCount = 0;
}

void ShiningRecurringMediator::ClearPlayingBoxs() {
    if (view) view->ClearPlayingBoxs();
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ShiningRecurringMediator, "Korvane.Slot.Ellowyn.ShiningRecurringMediator") {
    using Korvane::Slot::Ellowyn::ShiningRecurringMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &ShiningRecurringMediator::spinProxy, {{"inject"}})
        .Field("reelProxy", &ShiningRecurringMediator::reelProxy, {{"inject"}})
        .Field("gameStateProxy", &ShiningRecurringMediator::gameStateProxy, {{"inject"}})
        .Field("winProxy", &ShiningRecurringMediator::winProxy, {{"inject"}})
        .Field("balanceProxy", &ShiningRecurringMediator::balanceProxy, {{"inject"}})
        .Method("SetShiningSymbolPosition", &ShiningRecurringMediator::SetShiningSymbolPosition,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("DoShiningAllWin", &ShiningRecurringMediator::DoShiningAllWin,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::REQUEST_SHOW_ALL_WIN)})
        .Method("DoShowWin", &ShiningRecurringMediator::DoShowWin,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SHOW_WIN_RECURRING)})
        .Method("ClearPlayingBoxs", &ShiningRecurringMediator::ClearPlayingBoxs,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SCROLLING_END),
                 MessageListenerAttribute(Korvane::Slot::WinEvent::ON_CLEAR_WIN)});
}
