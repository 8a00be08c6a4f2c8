/*
 * Waits for the message that the feature data is complete, then asks for the locked wilds to be
 * shown and finishes.
 */
#include "slot/games/Ferrowen/ShowLockedWildCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

// Execute is empty, so the job stays open until this handler runs; the request goes out before the
// job completes.
void ShowLockedWildCmd::OnDataSetUp() {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SHOW_LOCKED_WILD);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::ShowLockedWildCmd, "Korvane.Slot.Ferrowen.ShowLockedWildCmd") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::ShowLockedWildCmd;
    type.Base<Korvane::ICommand>().Method("OnDataSetUp", &ShowLockedWildCmd::OnDataSetUp,
                                          {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
