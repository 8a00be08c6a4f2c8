/*
 * Works out from the spin result which reels roll out slowly and with which sound.
 * ParseScatterDampingData listens for ON_SPIN_DATA_SETUP, walks the screen in spinProxy from the
 * first reel on, and leaves its flags and sound names in reelProxy's reelRollingInfo. It completes
 * the job in the same call.
 */
#include "slot/framework/win/WinScatterSlowMotionCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"

#include <algorithm>

namespace Korvane::Slot {

void WinScatterSlowMotionCmd::ParseScatterDampingData() {
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    ReelRollingInfo& info = reelProxy->reelRollingInfo;
    // Both lists only grow, so every reel index below is in range.
    if (info.needSlowMotion.size() < screen.size()) info.needSlowMotion.resize(screen.size(), false);
    if (info.slowMotionSounds.size() < screen.size()) info.slowMotionSounds.resize(screen.size());
    int32_t count = 0;
    bool broken = false;
    for (size_t x = 0; x < screen.size(); ++x) {
        const int32_t reel = static_cast<int32_t>(x);
        // A reel beyond the end of reelWithScatter is treated like one marked false: it neither
        // counts nor breaks the chain.
        if (!InRange(reelWithScatter, reel) || !reelWithScatter[x] || broken) continue;
        // The reel is judged before its own scatters count.
        if (count >= 2) {
            info.needSlowMotion[x] = true;
            info.slowMotionSounds[x] = InRange(reelSlowMotionSound, reel) ? reelSlowMotionSound[x] : std::string();
        }
        const bool any = std::any_of(screen[x].begin(), screen[x].end(),
                                     [this](int32_t symbol) { return IsContainScatter(symbol); });
        if (any) {
            ++count;
            broken = false;
        } else {
            // With scatters on reels 0, 1 and 3 of five marked reels, reels 2, 3 and 4 slow down;
            // when isSequence is set, the miss on reel 2 ends the chain and only reel 2 does.
            broken = isSequence;
        }
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinScatterSlowMotionCmd, "Korvane.Slot.WinScatterSlowMotionCmd") {
    using Korvane::Slot::WinScatterSlowMotionCmd;
    type.Base<Korvane::Slot::ScatterScreenCmd>()
        .Field("reelWithScatter", &WinScatterSlowMotionCmd::reelWithScatter)
        .Field("reelSlowMotionSound", &WinScatterSlowMotionCmd::reelSlowMotionSound)
        .Method("ParseScatterDampingData", &WinScatterSlowMotionCmd::ParseScatterDampingData,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
