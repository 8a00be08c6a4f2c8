/*
 * Decides when the lantern reacts: a reel message arrives, the reel index is read from ReelProxy
 * and the symbols from SpinProxy, and the registered view is triggered on a match.
 */
#include "slot/games/Ferrowen/LanternHitViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ferrowen/LanternHitView.h"

#include <algorithm>

namespace Korvane::Slot::Ferrowen {

void LanternHitViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void LanternHitViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

// Bound below to ON_SINGLE_REEL_STOP, so it runs at the stop and not at the damping.
void LanternHitViewMediator::OnSingleReelDamping() {
    if (!view || !reelProxy || !spinProxy || reelProxy->reelRollingInfo.curReelIndex != kLanternReel) return;
    int32_t count = 0;
    for (const std::vector<int32_t>& reel : spinProxy->screenSymbol)
        count += static_cast<int32_t>(std::count(reel.begin(), reel.end(), kLanternSymbol));
    // The match is exact: reels holding 1, 0, 1, 1 and 0 of the symbol add up to 3 and trigger,
    // while a fourth one would give 4 and trigger nothing.
    if (count == kLanternCount) view->TriggerLanternHit();
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::LanternHitViewMediator, "Korvane.Slot.Ferrowen.LanternHitViewMediator") {
    using Korvane::Slot::Ferrowen::LanternHitViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &LanternHitViewMediator::reelProxy, {{"inject"}})
        .Field("spinProxy", &LanternHitViewMediator::spinProxy, {{"inject"}})
        .Method("OnSingleReelDamping", &LanternHitViewMediator::OnSingleReelDamping,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP)});
}
