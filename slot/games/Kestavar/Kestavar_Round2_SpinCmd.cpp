/*
 * Brings in the locked figures of round 2 before the reels are given their stop data. Execute
 * either asks for the figures at once or waits for ON_TAKE_SCROLL_COMPLETE;
 * ON_SHOW_LOCK_WILD_COMPLETE then releases the reels and ends the job.
 */
#include "slot/games/Kestavar/Kestavar_Round2_SpinCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Round2_SpinCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(false);
    // The scrolls may have been taken before this state began; scrollsTaken remembers that, so the
    // command does not wait for a message already sent. First round with the flag false waits;
    // first round with it true, or a later round, goes straight on.
    waitingForScrolls_ = featureProxy->firstRoundOfRound2 && !featureProxy->scrollsTaken;
    featureProxy->scrollsTaken = false;
    if (!waitingForScrolls_ && listener) listener->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD);
}

void Kestavar_Round2_SpinCmd::OnTakeScrollComplete() {
    // Ignored unless Execute is waiting, so the figures are not asked for twice in one spin.
    if (!waitingForScrolls_) return;
    waitingForScrolls_ = false;
    featureProxy->scrollsTaken = false;
    if (listener) listener->Broadcast(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD);
}

void Kestavar_Round2_SpinCmd::OnShowLockWildComplete() {
    if (isJobComplete()) return;
    if (listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Round2_SpinCmd, "Korvane.Slot.Kestavar.Kestavar_Round2_SpinCmd") {
    using Korvane::Slot::Kestavar::Feature_Round2_Kestavar;
    using Korvane::Slot::Kestavar::Kestavar_Round2_SpinCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &Kestavar_Round2_SpinCmd::featureProxy, {{"inject"}})
        .Method("OnTakeScrollComplete", &Kestavar_Round2_SpinCmd::OnTakeScrollComplete,
                {MessageListenerAttribute(Feature_Round2_Kestavar::ON_TAKE_SCROLL_COMPLETE)})
        .Method("OnShowLockWildComplete", &Kestavar_Round2_SpinCmd::OnShowLockWildComplete,
                {MessageListenerAttribute(Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD_COMPLETE)});
}
