/*
 * Holds the free game's flow while the multiplier view plays its rise. Execute broadcasts the
 * request and leaves the job open; the view's completion event then closes it through
 * OnMultipleUpdateComplete.
 */
#include "slot/games/Sabrethil/FreeAddMultipleCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

void FreeAddMultipleCmd::Execute(engine::Behaviour*) {
    // Without round info, or in round 0, there is no rise to wait for, so the job ends without a
    // broadcast.
    if (!spinProxy->roundInfo || spinProxy->roundInfo->roundNumber == 0) return SetisJobComplete(true);
    // Without the multiplier view in the scene nobody answers: the round goes on.
    if (!listener || !listener->Broadcast(FeatureEvent::ON_MULTIPLE_UPDATE)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeAddMultipleCmd, "Korvane.Slot.Sabrethil.FreeAddMultipleCmd") {
    using Korvane::Slot::Sabrethil::FreeAddMultipleCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &FreeAddMultipleCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &FreeAddMultipleCmd::featureProxy, {{"inject"}})
        .Method("OnMultipleUpdateComplete", &FreeAddMultipleCmd::OnMultipleUpdateComplete,
                {MessageListenerAttribute(Korvane::Slot::Sabrethil::FeatureEvent::ON_MULTIPLE_UPDATE_COMPLETE)});
}
