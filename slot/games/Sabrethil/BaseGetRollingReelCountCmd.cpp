/*
 * Counts single-reel spin events in a counter on the shared feature proxy and completes the
 * command when the last reel reports; Execute does nothing, so completion depends on these events.
 */
#include "slot/games/Sabrethil/BaseGetRollingReelCountCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"

namespace Korvane::Slot::Sabrethil {

void BaseGetRollingReelCountCmd::OnSingleReelSpin() {
    // The increment comes before the test: with five reels, events one to four return here and the
    // fifth falls through.
    if (++featureProxy->rollingReelCount <= FeatureProxy_Sabrethil::kReels - 1) return;
    SetisJobComplete(true);
    // Zeroed so that the next spin counts from the start again.
    featureProxy->rollingReelCount = 0;
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::BaseGetRollingReelCountCmd, "Korvane.Slot.Sabrethil.BaseGetRollingReelCountCmd") {
    using Korvane::Slot::Sabrethil::BaseGetRollingReelCountCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &BaseGetRollingReelCountCmd::featureProxy, {{"inject"}})
        .Method("OnSingleReelSpin", &BaseGetRollingReelCountCmd::OnSingleReelSpin,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_SPIN)});
}
