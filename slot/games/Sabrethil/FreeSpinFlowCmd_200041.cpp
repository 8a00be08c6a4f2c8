/*
 * Starts a free spin by refreshing the round info and asking the reels to spin, then counts the
 * reels as they report rolling. At the fifth it broadcasts that the spin's data is set up and
 * starts counting again from 0.
 */
#include "slot/games/Sabrethil/FreeSpinFlowCmd_200041.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"

namespace Korvane::Slot::Sabrethil {

void FreeSpinFlowCmd_200041::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
    listener->Broadcast(ReelEvent::REQUEST_SPIN);
}

void FreeSpinFlowCmd_200041::OnSingleReelSpin() {
    // The count goes up before autoSpinDataSetup is tested; the fourth reel gives 4 <= 4 and
    // returns, the fifth goes on.
    if (++featureProxy->rollingReelCount <= FeatureProxy_Sabrethil::kReels - 1 || !autoSpinDataSetup) return;
    if (listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    featureProxy->rollingReelCount = 0;
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeSpinFlowCmd_200041, "Korvane.Slot.Sabrethil.FreeSpinFlowCmd_200041") {
    using Korvane::Slot::Sabrethil::FreeSpinFlowCmd_200041;
    type.Base<Korvane::Slot::FreeSpinFlowCmd>()
        .Field("featureProxy", &FreeSpinFlowCmd_200041::featureProxy, {{"inject"}})
        .Method("OnSingleReelSpin", &FreeSpinFlowCmd_200041::OnSingleReelSpin,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_SPIN)});
}
