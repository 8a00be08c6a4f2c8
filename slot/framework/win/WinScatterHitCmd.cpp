/*
 * Rebuilds reelProxy->scatterHit from the screen each time spin data are set up, walking the reels
 * from left to right, since the running count and the broken chain decide about the reels that
 * follow.
 */
#include "slot/framework/win/WinScatterHitCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"

namespace Korvane::Slot {

void WinScatterHitCmd::ParseScatterHitData() {
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    std::vector<std::vector<bool>>& hits = reelProxy->scatterHit;
    if (hits.size() < screen.size()) hits.resize(screen.size());
    int32_t count = 0;
    bool broken = false;
    for (size_t x = 0; x < screen.size(); ++x) {
        std::vector<bool>& reel = hits[x];
        // Cleared before any skip, so that no mark of the previous spin stays on a reel that is
        // passed over.
        reel.assign(screen[x].size(), false);
        const bool canLand = InRange(ReelWithScatter, static_cast<int32_t>(x)) && ReelWithScatter[x];
        // A reel that cannot land scatters is passed over without ending the chain: with
        // isSequence and only reels 0 and 2 allowed, a hit on 0 still lets 2 be marked.
        if (!canLand || broken) continue;
        if (x >= 4 || (x == 3 && count < 1)) {
            broken = false;
            continue;
        }
        bool any = false;
        for (size_t y = 0; y < screen[x].size(); ++y) {
            reel[y] = IsContainScatter(screen[x][y]);
            count += reel[y];
            any = any || reel[y];
        }
        broken = x <= 2 && isSequence && !any;
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinScatterHitCmd, "Korvane.Slot.WinScatterHitCmd") {
    using Korvane::Slot::WinScatterHitCmd;
    type.Base<Korvane::Slot::ScatterScreenCmd>()
        .Field("ReelWithScatter", &WinScatterHitCmd::ReelWithScatter)
        .Method("ParseScatterHitData", &WinScatterHitCmd::ParseScatterHitData,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
