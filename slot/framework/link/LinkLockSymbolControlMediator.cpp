/*
 * Connects the lock grid view with the message bus and the shared proxies, in both directions.
 * Incoming messages end in view calls fed with the current record, screen or reel index; the
 * view's own calls go out as broadcasts or as a flag on linkProxy. The scene decides much of the
 * path: outside Link a new spin wipes the grid, while inside Link the locks last from round to
 * round. Handlers that drive the view do nothing while none is registered.
 */
#include "slot/framework/link/LinkLockSymbolControlMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/CameraProxy.h"

namespace Korvane::Slot {

void LinkLockSymbolControlMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void LinkLockSymbolControlMediator::FirstLockComplete() { Broadcast(LinkEvent::ON_FIRST_LOCK_COMPLETED); }

void LinkLockSymbolControlMediator::RequestSwitchSpinTimes() {
    // Written before the broadcast, so a listener that reads respinChanceForUI already finds the
    // count back at 3.
    linkProxy->respinChanceForUI = 3;
    Broadcast(LinkEvent::REQUEST_SWITCH_SPIN_TIME);
}

void LinkLockSymbolControlMediator::SwitchDone() { Broadcast(LinkEvent::ON_SWITCH_SYMBOL_DONE); }

void LinkLockSymbolControlMediator::RequestActiveEmgStop(bool active) {
    Broadcast(active ? LinkEvent::REQUEST_ENABLE_EMGSTOP : LinkEvent::REQUEST_DISABLE_EMGSTOP);
}

void LinkLockSymbolControlMediator::EmgStopWhenHitGrand() { Broadcast(LinkEvent::REQUEST_EMGSTOP_WHEN_HIT_GRAND); }

// Kept on the proxy as well as in the view, because OnSingleReelStop reads it there to decide
// whether the sound started by CheckMiGrand should fade.
void LinkLockSymbolControlMediator::SetIsMiGrand(bool flag) { linkProxy->isMiGrand = flag; }

bool LinkLockSymbolControlMediator::CheckIsEMGStop() const {
    return reelProxy->reelRollingInfo.reelState == ReelState::EmgStop;
}

// The view builds its cells from these positions the first time and keeps them on later calls, so
// a repeated message does not double the grid.
void LinkLockSymbolControlMediator::OnSymbolSetup() {
    if (view) view->InitSymbol(reelProxy->allSymbols);
}

void LinkLockSymbolControlMediator::OnLinkDataSetup() {
    // In the Link scene the arrival of data changes nothing here; the cells are then refreshed
    // through REQUEST_PARSE_LOCK_SYMBOL, which calls ParseLockSymbol without a scene test.
    const GameScene scene = gameStateProxy->curScene;
    if (scene == GameScene::Base || scene == GameScene::Free) ParseLockSymbol();
}

void LinkLockSymbolControlMediator::ParseLockSymbol() {
    if (view) view->ParseLockSymbol(linkProxy->GetScreenLockState(-1), linkProxy->GetOriginalSymbolNumber());
}

void LinkLockSymbolControlMediator::ResetLockState() {
    if (!view) return;
    // ResetView clears the locks and counters but leaves the cells visible, so hiding them is a
    // separate step.
    view->ResetView();
    view->HideAllSymbol();
}

void LinkLockSymbolControlMediator::OnRequestSpin() {
    // A respin inside Link must keep its locks, because their count tells when one cell is left
    // open and when the grid is full.
    if (gameStateProxy->curScene != GameScene::Link) ResetLockState();
}

void LinkLockSymbolControlMediator::OnSingleReelStop() {
    if (!view) return;
    // The message carries no index, so curReelIndex must already name the stopped reel when
    // ON_SINGLE_REEL_STOP goes out.
    const int32_t reel = reelProxy->reelRollingInfo.curReelIndex;
    if (gameStateProxy->curScene != GameScene::Link)
        return view->ShowLockSymbolWhenStopOutsideLink(linkProxy->GetScreenLockState(-1), reel);
    view->ShowLockSymbolWhenStop(linkProxy->GetScreenLockState(-1), reel);
    // CheckMiGrand raised this flag as the reels began to roll with one cell open; the stop now
    // fades the sound it started.
    if (linkProxy->isMiGrand) view->FadeOutMiGrandSound();
}

void LinkLockSymbolControlMediator::OnReelStartRolling() {
    if (!view || gameStateProxy->curScene != GameScene::Link) return;
    // Cleared at the start of each round so that its first new lock can refill the spin counter.
    // Left true from the round before, it would suppress that refill.
    view->hasSwitchSpinTimes = false;
    view->CheckMiGrand();
}

void LinkLockSymbolControlMediator::FirstLock() {
    if (view)
        view->FirstTimeLockSymbol(spinProxy->screenSymbol, linkProxy->GetOriginalSymbolNumber(),
                                  gameStateProxy->curScene);
}

void LinkLockSymbolControlMediator::SwitchToLinkGame() {
    if (view) view->SwitchSymbolState(GameScene::Link, spinProxy->screenSymbol);
}

void LinkLockSymbolControlMediator::SwitchToNormal() {
    // The look follows nextScene, not curScene, because the cells must match the scene being
    // entered.
    if (view) view->SwitchSymbolState(gameStateProxy->nextScene, linkProxy->refreshScreenSymbol);
}

}  // namespace Korvane::Slot

// Ties the handlers to their messages; a handler added without a listener attribute here would not
// be reached from the bus. ResetLockState carries two, so a scatter trigger wipes the grid just as
// a direct request does.
ENGINE_TYPE(Korvane::Slot::LinkLockSymbolControlMediator, "Korvane.Slot.LinkLockSymbolControlMediator") {
    using Korvane::Slot::LinkEvent;
    using Korvane::Slot::LinkLockSymbolControlMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &LinkLockSymbolControlMediator::reelProxy, {{"inject"}})
        .Field("spinProxy", &LinkLockSymbolControlMediator::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &LinkLockSymbolControlMediator::gameStateProxy, {{"inject"}})
        .Field("linkProxy", &LinkLockSymbolControlMediator::linkProxy, {{"inject"}})
        .Field("cameraProxy", &LinkLockSymbolControlMediator::cameraProxy, {{"inject"}})
        .Method("OnSymbolSetup", &LinkLockSymbolControlMediator::OnSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnLinkDataSetup", &LinkLockSymbolControlMediator::OnLinkDataSetup, {L(LinkEvent::ON_LINK_DATA_SETUP)})
        .Method("ParseLockSymbol", &LinkLockSymbolControlMediator::ParseLockSymbol,
                {L(LinkEvent::REQUEST_PARSE_LOCK_SYMBOL)})
        .Method("ResetLockState", &LinkLockSymbolControlMediator::ResetLockState,
                {L(LinkEvent::REQUEST_RESET_SYMBOL_LOCK_STATE), L(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)})
        .Method("OnRequestSpin", &LinkLockSymbolControlMediator::OnRequestSpin,
                {L(Korvane::Slot::ReelEvent::REQUEST_SPIN)})
        .Method("OnSingleReelStop", &LinkLockSymbolControlMediator::OnSingleReelStop,
                {L(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnReelStartRolling", &LinkLockSymbolControlMediator::OnReelStartRolling,
                {L(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING)})
        .Method("FirstLock", &LinkLockSymbolControlMediator::FirstLock, {L(LinkEvent::REQUEST_FIRST_LOCK)})
        .Method("SwitchToLinkGame", &LinkLockSymbolControlMediator::SwitchToLinkGame,
                {L(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_LINKGAME)})
        .Method("SwitchToNormal", &LinkLockSymbolControlMediator::SwitchToNormal,
                {L(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_NORMAL)});
}
