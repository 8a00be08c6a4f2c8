#include "slot/framework/win/WinScatterHitCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/win/ScatterTrigger.h"

namespace Korvane::Slot {

bool WinScatterHitCmd::IsContainScatter(int32_t symbol) const {
    return IsScatterSymbol(symbol, scatterID, wildID, wildCanBeScatter);
}

void WinScatterHitCmd::ParseScatterHitData() {
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    std::vector<std::vector<bool>>& hits = reelProxy->scatterHit;
    if (hits.size() < screen.size()) hits.resize(screen.size());
    int32_t count = 0;
    bool broken = false;
    for (size_t x = 0; x < screen.size(); ++x) {
        std::vector<bool>& reel = hits[x];
        reel.assign(screen[x].size(), false);
        const bool canLand = InRange(ReelWithScatter, static_cast<int32_t>(x)) && ReelWithScatter[x];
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
    type.Base<Korvane::ICommand>()
        .Field("wildCanBeScatter", &WinScatterHitCmd::wildCanBeScatter)
        .Field("isSequence", &WinScatterHitCmd::isSequence)
        .Field("ReelWithScatter", &WinScatterHitCmd::ReelWithScatter)
        .Field("scatterID", &WinScatterHitCmd::scatterID)
        .Field("wildID", &WinScatterHitCmd::wildID)
        .Field("reelProxy", &WinScatterHitCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &WinScatterHitCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &WinScatterHitCmd::winProxy, {{"inject"}})
        .Field("gameStateProxy", &WinScatterHitCmd::gameStateProxy, {{"inject"}})
        .Method("ParseScatterHitData", &WinScatterHitCmd::ParseScatterHitData,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
