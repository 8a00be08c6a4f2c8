/*
 * Shows newly locked wilds while the reels roll and holds back the stop data until the show ends.
 * Execute starts the show, a spin press during it asks the view to finish early, and
 * OnShowLockWildComplete then announces the stop data and repeats the press for the reels. The two
 * flags keep these steps in order.
 */
#include "slot/games/Brevanor/Brevanor_SpinShowLockWildCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Brevanor/FeatureEvent.h"

namespace Korvane::Slot::Brevanor {

void Brevanor_SpinShowLockWildCmd::Execute(engine::Behaviour*) {
    featureProxy->ParseWildWinInfo();
    // Both flags are set before the broadcast because the view can report its end from within it,
    // and a report is ignored while isShowingWild is false.
    isShowingWild = true;
    emgclicked = false;
    // The wilds' view reports an end only for wilds it shows: nothing new, or no view, ends here.
    if (featureProxy->GetNewLockIndexs().empty() || !listener ||
        !listener->Broadcast(FeatureEvent::REQUEST_SHOW_LOCK_WILD))
        OnShowLockWildComplete();
}

void Brevanor_SpinShowLockWildCmd::OnSpinDown() {
    if (logger) logger->LogWarning("Recive ON_SPIN_DOWN");
    if (!isShowingWild || emgclicked) return;
    if (logger) logger->LogWarning("REQUEST_EMG_SHOW_LOCK");
    // Set before the request, since the show may end inside that broadcast and the completion
    // handler reads this flag. It also drops further presses.
    emgclicked = true;
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_EMG_SHOW_LOCK);
}

void Brevanor_SpinShowLockWildCmd::OnShowLockWildComplete() {
    // Clearing the flag at the first report makes a second one do nothing, so the stop data is
    // announced once per show.
    if (!isShowingWild) return;
    isShowingWild = false;
    if (listener) {
        listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
        // The repeated press also reaches OnSpinDown here, which returns at once because
        // isShowingWild is already false.
        if (emgclicked) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_SpinShowLockWildCmd,
            "Korvane.Slot.Brevanor.Brevanor_SpinShowLockWildCmd") {
    using Korvane::Slot::Brevanor::Brevanor_SpinShowLockWildCmd;
    using Korvane::Slot::Brevanor::FeatureEvent;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Brevanor_SpinShowLockWildCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &Brevanor_SpinShowLockWildCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &Brevanor_SpinShowLockWildCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDown", &Brevanor_SpinShowLockWildCmd::OnSpinDown,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)})
        .Method("OnShowLockWildComplete", &Brevanor_SpinShowLockWildCmd::OnShowLockWildComplete,
                {MessageListenerAttribute(FeatureEvent::ON_SHOW_LOCK_WILD_COMPLETE)});
}
