/*
 * Waits for the lock effect of a link round and, when the link is ending, for the collect board
 * too. Execute either requests the effect or announces it as already done; OnLockEffectComplete
 * then closes the job or asks for the spin-time panel to hide. In the latter case the job stays
 * open until OnShowCollectBoardComplete.
 */
#include "slot/framework/link/LinkCheckLockSymbolCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"

namespace Korvane::Slot {

const char* LinkCheckLockSymbolCmd::LockEffectRequest() const { return LinkEvent::REQUEST_SHOW_LOCK_EFFECT; }
const char* LinkCheckLockSymbolCmd::LockEffectDone() const { return LinkEvent::ON_LOCK_EFFECT_COMPLETE; }

void LinkCheckLockSymbolCmd::Execute(engine::Behaviour*) {
    if (linkProxy->hasLockThisRound()) {
        // If the request is not taken up, no completion event will follow, so the handler is
        // called directly.
        if (!listener || !listener->Broadcast(LockEffectRequest())) OnLockEffectComplete();
        return;
    }
    if (!listener) return OnLockEffectComplete();
    // With no new lock there is no effect to play. The done event is sent anyway, and by default
    // it is the one OnLockEffectComplete listens for, so this command moves on as well.
    listener->Broadcast(LockEffectDone());
    listener->Broadcast(LinkEvent::REQUEST_SWITCH_SPIN_TIME);
}

void LinkCheckLockSymbolCmd::OnLockEffectComplete() {
    // A completion event that arrives after the job has closed must not ask for the panel to hide
    // again.
    if (isJobComplete()) return;
    // Either no respins remain on the counter or the grid is full. With respinChanceForUI at 1 and
    // a free cell left, the job simply completes.
    if (linkProxy->respinChanceForUI < 1 || linkProxy->AlreadyFullLock()) {
        if (!listener || !listener->Broadcast(LinkEvent::REQUEST_HIDE_SPIN_TIME_PANEL)) OnShowCollectBoardComplete();
        return;
    }
    SetisJobComplete(true);
}

void LinkCheckLockSymbolCmd::OnShowCollectBoardComplete() { SetisJobComplete(true); }

// Holds the registration for ENGINE_TYPE below. The listener attributes tie the two handlers to
// their events; without them the job would stay open while waiting.
struct LinkCheckLockSymbolCmdType {
    static void Register(engine::TypeBuilder<LinkCheckLockSymbolCmd>& type) {
        type.Base<Korvane::ICommand>()
            .Field("linkProxy", &LinkCheckLockSymbolCmd::linkProxy, {{"inject"}})
            .Method("OnLockEffectComplete", &LinkCheckLockSymbolCmd::OnLockEffectComplete,
                    {MessageListenerAttribute(LinkEvent::ON_LOCK_EFFECT_COMPLETE)})
            .Private()
            .Method("OnShowCollectBoardComplete", &LinkCheckLockSymbolCmd::OnShowCollectBoardComplete,
                    {MessageListenerAttribute(LinkEvent::ON_SHOW_COLLECT_BOARD_COMPLETE)})
            .Private();
    }
};

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkCheckLockSymbolCmd, "Korvane.Slot.LinkCheckLockSymbolCmd") {
    Korvane::Slot::LinkCheckLockSymbolCmdType::Register(type);
}
