/*
 * Takes requests from the message bus, turns them into calls on the win view with data from the
 * injected models, and sends notices back on the bus. The show-all and the scatter trigger each
 * end in a completion notice, which is sent from here at once when there is no view or no data to
 * show. The current win index and symbol position travel through the win model, because a message
 * carries only its name. Each handler copes with a missing view or model by leaving out that part
 * of its work.
 */
#include "slot/framework/win/WinViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/win/WinView.h"

namespace Korvane::Slot {

void WinViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void WinViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    // The cast gives null for a view of another type, so each use of `view` below checks it first.
    view = dynamic_cast<WinView*>(registered);
}

void WinViewMediator::Deregister(IView* registered) {
    IMediator::Deregister(registered);
    // Only the view held now is dropped: when another view has registered in the meantime, the
    // late leave of the earlier one does not take it away.
    if (view && view.Get() == dynamic_cast<WinView*>(registered)) view = nullptr;
}

void WinViewMediator::DoShowAllWin() {
    Broadcast(WinEvent::ON_SHOW_ALL_WIN);
    // Without a win, or without a view to draw it, the flow waiting for the end goes on at once.
    if (!winProxy || !winProxy->haveWin || !winProxy->winParseData || !view) {
        OnShowAllWinComplete();
        return;
    }
    // Without a balance model the multiple is 0, so the view treats the win as an ordinary one
    // unless its big-win threshold is 0 or less.
    view->ShowAllWin(*winProxy->winParseData, balanceProxy ? balanceProxy->WinMultiple() : 0.0f);
}

void WinViewMediator::OnShowAllWinComplete() { Broadcast(WinEvent::ON_SHOW_ALL_WIN_COMPLETE); }

void WinViewMediator::DoShowWin() {
    Broadcast(WinEvent::ON_SHOW_WIN);
    // haveWin alone is not enough: the parsed data are an optional and must be present before they
    // are dereferenced.
    if (view && winProxy && winProxy->haveWin && winProxy->winParseData) view->ShowWin(*winProxy->winParseData);
}

void WinViewMediator::OnReelSymbolSetup() {
    if (view && reelProxy) view->InitWinSymbol(reelProxy->allSymbols);
}

void WinViewMediator::ClearWin() {
    if (view) view->Clear();
    if (winProxy) winProxy->Clear();
    // Sent last, so a listener already finds haveWin false and the parsed wins and the trigger
    // gone.
    Broadcast(WinEvent::ON_CLEAR_WIN);
}

void WinViewMediator::OnScatterTrigger() {
    if (!winProxy || !winProxy->scatterInfo) {
        if (logger) logger->LogError("OnScatterTrigger: no trigger in the win model; nothing to show");
        // The completion goes out even without a trigger, so whoever waits for it is released.
        OnTriggerScatterComplete();
        return;
    }
    // The balance model gets the trigger's credit before the view starts, so the amount is in
    // place while the trigger plays.
    if (balanceProxy) balanceProxy->SetWin(winProxy->scatterInfo->winInfo.winCredit);
    if (view)
        view->TriggerScatter(winProxy->scatterInfo->winInfo);
    else
        OnTriggerScatterComplete();  // nothing to show: the scatter commands must not wait forever
}

void WinViewMediator::OnShowWinSymbol(engine::Vector2 pos) {
    // Stored before the notice, since a listener can learn the cell only from the model.
    if (winProxy) winProxy->winSymbolChangePos = pos;
    Broadcast(WinEvent::ON_WIN_SYMBOL_SHOW);
}

void WinViewMediator::OnHideWinSymbol(engine::Vector2 pos) {
    // Show and hide share this one field, so a later notice overwrites the position of an earlier
    // one.
    if (winProxy) winProxy->winSymbolChangePos = pos;
    Broadcast(WinEvent::ON_WIN_SYMBOL_HIDE);
}

void WinViewMediator::OnShowWinRecurring(int32_t index) {
    // The index must be in the model before the notice for the same reason as the symbol position.
    if (winProxy) winProxy->curWinInfoIndex = index;
    Broadcast(WinEvent::ON_SHOW_WIN_RECURRING);
}

void WinViewMediator::OnTriggerScatterComplete() {
    // OnScatterTrigger also comes here with no trigger or no view, so both are checked again
    // before the cells are stopped; the notice then follows in each case.
    if (view && view->stopScatterAfterTriggerComplete && winProxy && winProxy->scatterInfo)
        view->StopWinInfo(winProxy->scatterInfo->winInfo, true);
    Broadcast(WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinViewMediator, "Korvane.Slot.WinViewMediator") {
    using Korvane::Slot::WinEvent;
    using Korvane::Slot::WinViewMediator;
    using L = MessageListenerAttribute;
    // Only methods listed with a message answer the bus; the completion, symbol and recurring
    // methods are called directly. ClearWin answers three messages: a changed bet, the end of a
    // transition and an explicit request.
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &WinViewMediator::reelProxy, {{"inject"}})
        .Field("gameStateProxy", &WinViewMediator::gameStateProxy, {{"inject"}})
        .Field("winProxy", &WinViewMediator::winProxy, {{"inject"}})
        .Field("balanceProxy", &WinViewMediator::balanceProxy, {{"inject"}})
        .Method("DoShowAllWin", &WinViewMediator::DoShowAllWin, {L(WinEvent::REQUEST_SHOW_ALL_WIN)})
        .Method("DoShowWin", &WinViewMediator::DoShowWin, {L(WinEvent::REQUEST_SHOW_WIN)})
        .Method("OnReelSymbolSetup", &WinViewMediator::OnReelSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ClearWin", &WinViewMediator::ClearWin,
                {L(Korvane::Slot::BalanceProxyEvent::ON_PLAYER_BET_COMBINATION_CHANGE),
                 L(Korvane::Slot::TransitionEvent::ON_SHOW_COMPLETE), L(WinEvent::REQUEST_CLEAR_WIN)})
        .Method("OnScatterTrigger", &WinViewMediator::OnScatterTrigger, {L(WinEvent::ON_SCATTER_TRIGGER)});
}
