/*
 * Puts the wild into the wins of locked reels, then asks for the newly locked wilds to be shown.
 * Two messages drive it, as Execute is empty: the feature data message starts the work, and the
 * message that the show is complete ends the state, unless there was nothing to wait for.
 */
#include "slot/games/Brevanor/Brevanor_ShowLockWildCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Brevanor/FeatureEvent.h"

namespace Korvane::Slot::Brevanor {

void Brevanor_ShowLockWildCmd::OnFeatureDataComplete() {
    // Comes before the check for new locks, because reels locked in an earlier round need their
    // win cells rewritten too.
    featureProxy->ParseWildWinInfo();
    // The wilds' view reports an end only for wilds it shows: nothing new, or no view, ends here.
    if (featureProxy->GetNewLockIndexs().empty() || !listener ||
        !listener->Broadcast(FeatureEvent::REQUEST_SHOW_LOCK_WILD))
        SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_ShowLockWildCmd, "Korvane.Slot.Brevanor.Brevanor_ShowLockWildCmd") {
    using Korvane::Slot::Brevanor::Brevanor_ShowLockWildCmd;
    using Korvane::Slot::Brevanor::FeatureEvent;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Brevanor_ShowLockWildCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &Brevanor_ShowLockWildCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &Brevanor_ShowLockWildCmd::featureProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &Brevanor_ShowLockWildCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnShowLockWildComplete", &Brevanor_ShowLockWildCmd::OnShowLockWildComplete,
                {MessageListenerAttribute(FeatureEvent::ON_SHOW_LOCK_WILD_COMPLETE)});
}
