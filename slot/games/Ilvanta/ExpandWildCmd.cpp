/*
 * Sends an expansion notice for each reel that locks in this round and holds the state until a
 * completion notice comes back. The reel travels in the proxy's expandIndex.
 */
#include "slot/games/Ilvanta/ExpandWildCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ilvanta/FeatureEvent.h"

namespace Korvane::Slot::Ilvanta {

void ExpandWildCmd::Execute(engine::Behaviour*) {
    bool expanded = false;
    // Without free-game information there are no reels to go through, and the command completes at
    // once.
    const int32_t reels =
        featureProxy->freeExtendInfo ? static_cast<int32_t>(featureProxy->freeExtendInfo->lockColumn.size()) : 0;
    for (int32_t reel = 0; reel < reels; ++reel) {
        if (featureProxy->LockOf(reel) != FeatureProxy::WILL_EXPAND_WILD) continue;
        expanded = true;
        // Set before the broadcast, because ExpandingLockWildViewMediator reads the reel from here
        // when it hears the notice.
        featureProxy->expandIndex = reel;
        if (listener) listener->Broadcast(FeatureEvent::ON_NEW_EXPAND_WILD);
    }
    if (!expanded) SetisJobComplete(true);
}

// Further notices, when several reels expand, just set the same flag again.
void ExpandWildCmd::OnExpandWildAnimationComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::ExpandWildCmd, "Korvane.Slot.Ilvanta.ExpandWildCmd") {
    using Korvane::Slot::Ilvanta::ExpandWildCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &ExpandWildCmd::featureProxy, {{"inject"}})
        .Method("OnExpandWildAnimationComplete", &ExpandWildCmd::OnExpandWildAnimationComplete,
                {MessageListenerAttribute(Korvane::Slot::Ilvanta::FeatureEvent::ON_NEW_EXPAND_WILD_COMPLETE)});
}
