/*
 * Passes the reel and feature messages on to the lock grid, adding the screen or lock state that
 * each step needs from the shared proxies. The lasting lock state lives in FeatureProxy, and the
 * view just shows it. Locking and recolouring therefore also finish without a view, with their
 * closing message sent from here, while the purely visual steps do nothing then.
 */
#include "slot/games/Quibbert/LockSymbolMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/state/GameState.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Quibbert/FeatureEvent.h"

namespace {

using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using Korvane::Slot::ReelEvent;
using Korvane::Slot::ReelProxyEvent;
using QE = Korvane::Slot::Quibbert::FeatureEvent;

}  // namespace

namespace Korvane::Slot::Quibbert {

void LockSymbolMediator::OnSymbolSetup() {
    if (view) view->InitSymbol(reelProxy->allSymbols);
}

void LockSymbolMediator::OnFirstLock() {
    if (view) view->FirstTimeLockSymbol(spinProxy->screenSymbol);
}

void LockSymbolMediator::OnLockSymbol() {
    // Shared by both paths below, so ON_LOCK_SYMBOL_COMPLETE is sent whether the view does the
    // locking or there is no view or no lock state.
    const auto complete = [this] {
        if (listener) listener->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
    };
    if (view && featureProxy->screenSymbolState)
        view->LockSymbol(*featureProxy->screenSymbolState, complete);
    else
        complete();
}

void LockSymbolMediator::OnChangeSymbol() {
    // Creates a grid without locks if there is none, since both paths below dereference it. The
    // view then finds nothing to recolour and still reports completion after its wait.
    if (!featureProxy->screenSymbolState) featureProxy->screenSymbolState.emplace();
    // The grid goes in by reference, and the view writes the new ids straight into FeatureProxy's
    // state.
    if (view) return view->ChangeAllLockSymbol(featureProxy->changeSymbolID, *featureProxy->screenSymbolState);
    // Without the grid the locks still take the wheel's colour.
    for (auto& column : *featureProxy->screenSymbolState)
        for (int32_t& cell : column)
            if (cell != 0) cell = featureProxy->changeSymbolID;
    if (listener) listener->Broadcast(FeatureEvent::ON_CHANGE_SYMBOL_COMPLETED);
}

void LockSymbolMediator::OnResetLockState() {
    if (view) view->HideAllSymbol();
}

void LockSymbolMediator::OnSwitchForFreeGame() {
    // Both switches use the current spin's screen, not the lock state, and differ in the scene
    // they name.
    if (view) view->SwitchSymbolState(GameScene::Free, spinProxy->screenSymbol);
}

void LockSymbolMediator::OnSwitchForBaseGame() {
    if (view) view->SwitchSymbolState(GameScene::Base, spinProxy->screenSymbol);
}

void LockSymbolMediator::OnShowAfterRespinSymbol() {
    // Needs a recorded final screen as well as a view; without either the cells stay as they are.
    if (view && featureProxy->finalRespinSymbol) view->ShowAfterRespinSymbol(*featureProxy->finalRespinSymbol);
}

void LockSymbolMediator::OnSingleReelStop() {
    // The order of the tests matters: CheckNewLock7 is called for a reel stop in the Free scene
    // even when there is no view, and not at all in other scenes.
    if (gameStateProxy->curScene == GameScene::Free && featureProxy->CheckNewLock7() && view) view->PlayHit7Sound();
}

// Resets FeatureProxy's check index once all reels have stopped, in whichever scene, so the next
// spin's reel stops start from the reset index.
void LockSymbolMediator::OnAllReelStop() { featureProxy->ResetNowCheckIdx(); }

}  // namespace Korvane::Slot::Quibbert

// This table ties each handler to its message; a new handler needs its own row here to be bound in
// the same way.
ENGINE_TYPE(Korvane::Slot::Quibbert::LockSymbolMediator, "Korvane.Slot.Quibbert.LockSymbolMediator") {
    using M = Q::LockSymbolMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("OnSymbolSetup", &M::OnSymbolSetup, {L(ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnFirstLock", &M::OnFirstLock, {L(QE::REQUEST_FIRST_LOCK)})
        .Method("OnLockSymbol", &M::OnLockSymbol, {L(QE::REQUEST_LOCK_SYMBOL)})
        .Method("OnChangeSymbol", &M::OnChangeSymbol, {L(QE::REQUEST_CHANGE_SYMBOL)})
        .Method("OnResetLockState", &M::OnResetLockState, {L(QE::RESET_SYMBOL_LOCK_STATE)})
        .Method("OnSwitchForFreeGame", &M::OnSwitchForFreeGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME)})
        .Method("OnSwitchForBaseGame", &M::OnSwitchForBaseGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME)})
        .Method("OnShowAfterRespinSymbol", &M::OnShowAfterRespinSymbol, {L(QE::REQUEST_SHOW_AFTER_RESPIN_SYMBOL)})
        .Method("OnSingleReelStop", &M::OnSingleReelStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnAllReelStop", &M::OnAllReelStop, {L(ReelEvent::ON_ALL_REEL_STOP)});
}
