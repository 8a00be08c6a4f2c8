/*
 * Turns game events into calls on the lock-wild view: placing the wilds when the symbols are set
 * up, showing a bout's wilds, sliding in a new one and hiding them all after the complete board.
 * The slide is a handshake with LockWildMoveCmd, which waits from ON_LOCKWILD_MOVE_START until
 * ON_LOCKWILD_MOVE_COMPLETE, the event given to the base in the constructor.
 */
#include "slot/games/Hesperyn/LockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Hesperyn/FeatureEvent.h"

namespace Korvane::Slot::Hesperyn {

LockWildViewMediator::LockWildViewMediator() : LockWildMediator(FeatureEvent::ON_LOCKWILD_MOVE_COMPLETE) {}

void LockWildViewMediator::OnReelReady() { LayOutOver(reelProxy); }

void LockWildViewMediator::OnFeatureDataSetup() {
    // A spin whose record was refused shows no bout.
    if (view && featureProxy->freeExtendInfo && featureProxy->currentBout() != 1)
        view->SetLockWild(featureProxy->currentBout());
}

void LockWildViewMediator::OnLockWildMove() {
    // The view reports back even when it has nothing to slide, so a move handed to it comes to an
    // end for any bout.
    PlayOrEnd([this](LockWildView& shown) { shown.MoveLockWild(featureProxy->currentBout()); });
}

void LockWildViewMediator::OnShowAllWin() {
    // Bout 1 is included here. In bouts 2 and 3 this only activates wilds that are normally shown
    // already, which changes nothing.
    if (view && featureProxy->freeExtendInfo) view->SetLockWild(featureProxy->currentBout());
}

void LockWildViewMediator::OnFreeComplete() {
    // SetLockWild hides nothing, so without this the wilds would stay over the reels after the
    // free game.
    if (view) view->Hide();
}

// Called by the view directly and not by message, so it has no listener entry in the table below.
void LockWildViewMediator::OnLockWildMoveComplete() { EndPlay(); }

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::LockWildViewMediator, "Korvane.Slot.Hesperyn.LockWildViewMediator") {
    using Korvane::Slot::Hesperyn::FeatureEvent;
    using Korvane::Slot::Hesperyn::LockWildViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &LockWildViewMediator::spinProxy, {{"inject"}})
        .Field("featureProxy", &LockWildViewMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &LockWildViewMediator::reelProxy, {{"inject"}})
        .Method("OnReelReady", &LockWildViewMediator::OnReelReady,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnFeatureDataSetup", &LockWildViewMediator::OnFeatureDataSetup,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnLockWildMove", &LockWildViewMediator::OnLockWildMove,
                {MessageListenerAttribute(FeatureEvent::ON_LOCKWILD_MOVE_START)})
        .Method("OnShowAllWin", &LockWildViewMediator::OnShowAllWin,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN)})
        .Method("OnFreeComplete", &LockWildViewMediator::OnFreeComplete,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)});
}
