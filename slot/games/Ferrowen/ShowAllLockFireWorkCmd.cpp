/*
 * Keeps its job open while the all-locked celebration plays. Execute leaves the job open only if
 * the proxy's first-lock test holds, and the celebration's completion message then closes it.
 */
#include "slot/games/Ferrowen/ShowAllLockFireWorkCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void ShowAllLockFireWorkCmd::Execute(engine::Behaviour*) {
    // A missing proxy counts as no celebration, so the job still completes.
    if (!featureProxy || !featureProxy->isFirstLockAllReel()) SetisJobComplete(true);
}

void ShowAllLockFireWorkCmd::OnAllReelStop() {
    // The same test as in Execute: the proxy must answer alike at both moments, so that a job left
    // open also gets its celebration requested.
    if (featureProxy && featureProxy->isFirstLockAllReel() && listener)
        listener->Broadcast(FeatureEvent::REQUEST_SHOW_ALL_LOCKED_FIREWORK);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::ShowAllLockFireWorkCmd, "Korvane.Slot.Ferrowen.ShowAllLockFireWorkCmd") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::ShowAllLockFireWorkCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &ShowAllLockFireWorkCmd::featureProxy, {{"inject"}})
        .Method("OnAllReelStop", &ShowAllLockFireWorkCmd::OnAllReelStop,
                {MessageListenerAttribute(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE)})
        .Method("OnAllLockFireWorkComplete", &ShowAllLockFireWorkCmd::OnAllLockFireWorkComplete,
                {MessageListenerAttribute(FeatureEvent::ON_SHOW_ALL_LOCKED_FIREWORK_COMPLETE)});
}
