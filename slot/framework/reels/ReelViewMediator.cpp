/*
 * Ties bus messages to handlers, which test their pointers and hand the work to one ReelView. Data
 * travels through ReelProxy: its reelRollingInfo record is filled here from reelDataSource and
 * shared with the view by pointer. A round has a fixed order: DoSpin starts the reels,
 * OnSpinDataSetup writes stop values and strips and then allows the stop, and OnAllReelStop closes
 * the round. Reports come back as direct calls and leave as messages; one that has data, such as
 * OnSymbolAppear, stores it in the proxy first.
 */
#include "slot/framework/reels/ReelViewMediator.h"

#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/framework/agent/LobbyToGameEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/reels/ReelView.h"

namespace Korvane::Slot {

namespace {

// Messages of the win display that the reels answer.
constexpr const char* WIN_ON_WIN_SYMBOL_SHOW = WinEvent::ON_WIN_SYMBOL_SHOW;
constexpr const char* WIN_ON_WIN_SYMBOL_HIDE = WinEvent::ON_WIN_SYMBOL_HIDE;
constexpr const char* WIN_ON_CLEAR_WIN = WinEvent::ON_CLEAR_WIN;
constexpr const char* WIN_ON_SHOW_WIN = WinEvent::ON_SHOW_WIN;

}  // namespace

void ReelViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

std::shared_ptr<ReelRollingInfo> ReelViewMediator::RollingInfo() const {
    if (!reelProxy) return nullptr;
    // This pointer aims at the record but shares ownership of the whole ReelProxy, so the view can
    // hold it without the record dying under it. A shared_ptr made from the member's address alone
    // would try to delete a part of the proxy.
    return std::shared_ptr<ReelRollingInfo>(reelProxy, &reelProxy->reelRollingInfo);
}

void ReelViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    // The cast gives null for a view of another type; the setup below is then skipped and the
    // handlers do nothing.
    view = dynamic_cast<ReelView*>(registered);
    if (!view || !reelProxy) return;
    ReelRollingInfo& info = reelProxy->reelRollingInfo;
    // The record is reset for the column count and given its strips before InitSingleReels,
    // because the reel set hands out strips and draws its first picture from them there.
    info.Reset(view->GetReelCount());
    if (reelDataSource) info.strips = reelDataSource->baseGameStrips();
    view->InitSingleReels(RollingInfo());
    // A screen prepared before the reel set was enabled (a recovered round) shows at once.
    RefreshReelByScreenSymbol();
}

void ReelViewMediator::Deregister(IView* registered) {
    IMediator::Deregister(registered);
    // Only the view held now is let go. If a new view registered before the old one left, the late
    // Deregister keeps the new one in place.
    if (view && view.Get() == dynamic_cast<ReelView*>(registered)) view = nullptr;
}

void ReelViewMediator::DoSpin() {
    if (!view) return;
    // The speed-up flag goes in before the spin starts, since a column fixes its pass count when
    // it resets at the start. Without a data source the spin runs at its usual length.
    view->SetSpeedUpMode(reelDataSource && reelDataSource->isSpeedUp());
    view->DoSpin();
    Broadcast(ReelEvent::ON_REEL_START_ROLLING);
}

void ReelViewMediator::OnSpinDataSetup() {
    if (!view || !reelProxy) return;
    // A result for reels that were not asked to spin would leave them waiting in CanStop, deaf to
    // the next spin request.
    if (view->reelState != ReelState::Rolling) {
        if (logger) logger->LogWarning("OnSpinDataSetup: the reels are not rolling; the result is not handed over");
        return;
    }
    // From here the order counts: stop values, strips and the treasure drop must be in place
    // before CanStop, the state in which the columns head for their targets.
    ReelRollingInfo& info = reelProxy->reelRollingInfo;
    info.rngInfo = reelDataSource ? reelDataSource->rngInfo() : std::vector<int32_t>();
    // A short list is logged but does not end the hand-over: with 3 values for 5 columns the reels
    // still go on to CanStop instead of rolling without end.
    if (info.rngInfo.size() < static_cast<size_t>(view->GetReelCount()) && logger)
        logger->LogError("OnSpinDataSetup: " + std::to_string(info.rngInfo.size()) + " stop values for " +
                         std::to_string(view->GetReelCount()) + " columns; the others stop where they aim now");
    OnRefreshStrip();
    // Type 0 means no drop. Other types count from 1 while the view's item index counts from 0, so
    // type 3 becomes item 2.
    if (reelProxy->symbolItemType != 0) SetUpItemDrop();
    view->ChangeReelState(ReelState::CanStop);
}

void ReelViewMediator::SetUpItemDrop() {
    engine::Vector2 cell;
    if (reelDataSource && reelDataSource->isInGuide()) {
        // The tutorial shows the drop in a fixed place and releases its flight itself.
        cell = engine::Vector2(4, 0);
        view->SetfreezeWhenItemAppear(true);
    } else {
        // The landing cell is drawn from the size of the window, x for the column and y for the
        // row, and kept in a vector of floats that the view casts back to whole numbers.
        engine::Random& random = engine::Random::Global();
        const int32_t x = random.Next(0, static_cast<int32_t>(view->reelLayout.x));
        const int32_t y = random.Next(0, static_cast<int32_t>(view->reelLayout.y));
        cell = engine::Vector2(static_cast<float>(x), static_cast<float>(y));
    }
    // The view may go before the flight ends; the report then goes with it.
    view->SetUpSymbolItem(reelProxy->symbolItemType - 1, cell, [reels = view] {
        // The mediator is looked up through the view when the flight ends instead of being
        // captured, so a view that has lost its mediator by then reports to nobody.
        if (ReelView* owner = reels.Get(); owner && owner->mediator) owner->mediator->OnItemDropPlayComplete();
    });
}

void ReelViewMediator::OnRefreshStrip() {
    if (!view || !reelProxy) return;
    // This runs both inside OnSpinDataSetup and on its own message. With no data source the strips
    // are emptied, whereas Register leaves the record's strips as they are. The record is written
    // first because the view is told to refresh from it.
    reelProxy->reelRollingInfo.strips = reelDataSource ? reelDataSource->strips() : std::vector<ReelStrip>();
    view->RefreshStrip();
}

void ReelViewMediator::OnSpinButtonDown() {
    if (view) view->DoEmgStop();
}

void ReelViewMediator::GetAllSymbolPos() {
    // The answer goes into the proxy and not back to the sender, so whoever sent the request reads
    // it there.
    if (view && reelProxy) reelProxy->SetAllSymbolPos(view->GetAllSymbols());
}

void ReelViewMediator::ForceAllReelStop() {
    if (view) view->ForceAllReelStop();
}

void ReelViewMediator::RefreshReelByStripPos() {
    // With no positions set in the proxy the request does nothing, and the screen stays as it is.
    if (view && reelProxy && reelProxy->refreshStripPos) view->UpdateSymbol(*reelProxy->refreshStripPos);
}

void ReelViewMediator::RefreshReelByScreenSymbol() {
    if (!view || !reelProxy) return;
    // Both pictures may be set. The plain screen is applied last, so it wins for a cell that both
    // of them cover; with neither set nothing is redrawn.
    if (reelProxy->refreshScreenSymbol_DampingSymbol)
        view->UpdateSymbol_DampingSymbol(*reelProxy->refreshScreenSymbol_DampingSymbol);
    if (reelProxy->refreshScreenSymbol) view->UpdateSymbol(*reelProxy->refreshScreenSymbol);
}

void ReelViewMediator::SetCurrentStripPos() {
    if (view && reelProxy && reelProxy->refreshStripPos) view->UpdateCurrentStripPos(*reelProxy->refreshStripPos);
}

void ReelViewMediator::OnChangeSymbol() {
    // OnChangeSymbol, OnToggleSymbol and OnForcePlaySymbol all read the same changeSymbolInfo. The
    // sender has to fill it before its message, and the message alone decides what is done with
    // it.
    if (view && reelProxy) view->OnChangeSymbol(reelProxy->changeSymbolInfo);
}

void ReelViewMediator::OnToggleSymbol() {
    if (view && reelProxy) view->OnToggleSymbol(reelProxy->changeSymbolInfo);
}

void ReelViewMediator::OnForcePlaySymbol() {
    if (view && reelProxy) view->OnForcePlaySymbol(reelProxy->changeSymbolInfo);
}

void ReelViewMediator::OnHideSymbol() {
    // The positions are read again at each call. OnShowSymbol brings back the cells hidden here
    // only if the list is still the same when it runs.
    if (view && reelDataSource) view->OnHideSymbol(reelDataSource->winSymbolChangePos());
}

void ReelViewMediator::OnShowSymbol() {
    if (view && reelDataSource) view->OnShowSymbol(reelDataSource->winSymbolChangePos());
}

void ReelViewMediator::OnHideSymbolPos() {
    if (view && reelProxy) view->OnHideSymbol(reelProxy->SymbolShowHidePos);
}

void ReelViewMediator::OnShowSymbolPos() {
    if (view && reelProxy) view->OnShowSymbol(reelProxy->SymbolShowHidePos);
}

void ReelViewMediator::OnWinClear() {
    // This needs no position list, so cells come back even when the list they were hidden with has
    // changed since.
    if (view) view->ShowAllSymbol();
}

void ReelViewMediator::OnShowWin() {
    if (view && reelDataSource && reelDataSource->haveWin()) view->StopRollingSound();
}

// Takes the first buffered value as the key. No proxy, no data or an empty array gives an empty
// string quietly, and a value of another type is logged first. OnSuspend and OnUnsuspend take
// empty as "no key" and do not call the agent.
std::string ReelViewMediator::BufferedKey(const char* call) {
    if (!gameBridgeProxy) return {};
    std::optional<engine::ObjectArray> data = gameBridgeProxy->GetBufferData(call);
    if (!data || data->empty()) return {};
    if (!data->front().Is<std::string>()) {
        if (logger) logger->LogError(std::string(call) + ": the lobby's suspend key is not a text");
        return {};
    }
    return data->front().As<std::string>();
}

void ReelViewMediator::OnSuspend() {
    std::string key = BufferedKey(LobbyToGameEvent::ON_GAME_SUSPEND);
    if (!key.empty() && slotAgentProxy) slotAgentProxy->OnSuspend(key);
}

void ReelViewMediator::OnUnsuspend() {
    std::string key = BufferedKey(LobbyToGameEvent::ON_GAME_UNSUSPEND);
    if (!key.empty() && slotAgentProxy) slotAgentProxy->OnUnsuspend(key);
}

void ReelViewMediator::OnSingleReelSpin() { Broadcast(ReelEvent::ON_SINGLE_REEL_SPIN); }
void ReelViewMediator::OnSingleReelCanStop() { Broadcast(ReelEvent::ON_SINGLE_REEL_CAN_STOP); }
void ReelViewMediator::OnSingleReelDamping() { Broadcast(ReelEvent::ON_SINGLE_REEL_DAMPING); }
void ReelViewMediator::OnSingleReelStop() { Broadcast(ReelEvent::ON_SINGLE_REEL_STOP); }

void ReelViewMediator::OnSymbolAppear(int32_t reelIndex, int32_t id) {
    // Stored before the broadcast, because the message carries only its name. Column 2 showing id
    // 7 becomes (2, 7), and the next symbol to appear overwrites it, so a listener has to read it
    // while handling the message.
    if (reelProxy) reelProxy->symbolAppearInfo = engine::Vector2(static_cast<float>(reelIndex), static_cast<float>(id));
    Broadcast(ReelEvent::ON_SYMBOL_APPEAR);
}

void ReelViewMediator::OnAllReelStop() {
    // The proxy is reset before the message goes out; the other way round, the reset could wipe
    // what a listener had just prepared for the next round.
    if (reelProxy) reelProxy->ResetProxy();
    Broadcast(ReelEvent::ON_ALL_REEL_STOP);
}

void ReelViewMediator::OnReelTouch() { Broadcast(ReelEvent::ON_TOUCH_REEL); }

void ReelViewMediator::OnItemDropPlayComplete() {
    // This report leaves through the slot agent and not through the listener, with an empty
    // payload.
    if (slotAgentProxy) slotAgentProxy->BroadcastEvent(GameEvent::ON_ITEM_DROP_PLAY_COMPLETE, engine::Any());
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelViewMediator, "Korvane.Slot.ReelViewMediator") {
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::ReelProxyEvent;
    using Korvane::Slot::ReelViewMediator;
    using L = MessageListenerAttribute;
    // The attribute beside a method names the message that calls it. The win messages look crossed
    // but fit together: when the win display shows its symbols the reels hide theirs, and the
    // other way round. DoSpin is virtual, so the pointer given here also reaches an override in a
    // derived class.
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &ReelViewMediator::reelProxy, {{"inject"}})
        .Field("slotAgentProxy", &ReelViewMediator::slotAgentProxy, {{"inject"}})
        .Field("gameBridgeProxy", &ReelViewMediator::gameBridgeProxy, {{"inject"}})
        .Field("reelDataSource", &ReelViewMediator::reelDataSource, {{"inject"}})
        .Method("DoSpin", &ReelViewMediator::DoSpin, {L(ReelEvent::REQUEST_SPIN)})
        .Method("OnSpinDataSetup", &ReelViewMediator::OnSpinDataSetup, {L(ReelEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnRefreshStrip", &ReelViewMediator::OnRefreshStrip, {L(ReelEvent::REFRESH_STRIP)})
        .Method("OnSpinButtonDown", &ReelViewMediator::OnSpinButtonDown, {L(Korvane::Slot::UIEvent::ON_SPIN_DOWN)})
        .Method("GetAllSymbolPos", &ReelViewMediator::GetAllSymbolPos, {L(ReelEvent::REQUEST_GET_ALL_SYMBOL_POS)})
        .Method("ForceAllReelStop", &ReelViewMediator::ForceAllReelStop, {L(ReelEvent::FORCE_ALL_REEL_STOP)})
        .Method("RefreshReelByStripPos", &ReelViewMediator::RefreshReelByStripPos,
                {L(ReelEvent::REFRESH_REEL_BY_STRIP_POS)})
        .Method("RefreshReelByScreenSymbol", &ReelViewMediator::RefreshReelByScreenSymbol,
                {L(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL)})
        .Method("SetCurrentStripPos", &ReelViewMediator::SetCurrentStripPos, {L(ReelEvent::SET_CURRENT_STRIP_POS)})
        .Method("OnChangeSymbol", &ReelViewMediator::OnChangeSymbol, {L(ReelProxyEvent::ON_SYMBOL_CHANGE)})
        .Method("OnToggleSymbol", &ReelViewMediator::OnToggleSymbol, {L(ReelProxyEvent::ON_TOGGLE_SYMBOL_VISIBLE)})
        .Method("OnForcePlaySymbol", &ReelViewMediator::OnForcePlaySymbol, {L(ReelProxyEvent::ON_FORCE_SYMBOL_PLAY)})
        .Method("OnHideSymbol", &ReelViewMediator::OnHideSymbol, {L(Korvane::Slot::WIN_ON_WIN_SYMBOL_SHOW)})
        .Method("OnShowSymbol", &ReelViewMediator::OnShowSymbol, {L(Korvane::Slot::WIN_ON_WIN_SYMBOL_HIDE)})
        .Method("OnHideSymbolPos", &ReelViewMediator::OnHideSymbolPos, {L(ReelEvent::HIDE_SYMBOL_POS)})
        .Method("OnShowSymbolPos", &ReelViewMediator::OnShowSymbolPos, {L(ReelEvent::SHOW_SYMBOL_POS)})
        .Method("OnWinClear", &ReelViewMediator::OnWinClear, {L(Korvane::Slot::WIN_ON_CLEAR_WIN)})
        .Method("OnShowWin", &ReelViewMediator::OnShowWin, {L(Korvane::Slot::WIN_ON_SHOW_WIN)})
        .Method("OnSuspend", &ReelViewMediator::OnSuspend, {L(Korvane::Slot::LobbyToGameEvent::ON_GAME_SUSPEND)})
        .Method("OnUnsuspend", &ReelViewMediator::OnUnsuspend, {L(Korvane::Slot::LobbyToGameEvent::ON_GAME_UNSUSPEND)});
}
