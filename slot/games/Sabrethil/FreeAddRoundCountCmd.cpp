/*
 * Holds the free game's flow while the added spins are presented. Execute broadcasts the request
 * and leaves the job open until the view's completion event closes it through
 * OnAddRoundCountComplete.
 */
#include "slot/games/Sabrethil/FreeAddRoundCountCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

void FreeAddRoundCountCmd::Execute(engine::Behaviour*) {
    // An empty scatterPos means no spins to show, and at the maximum trigger none are shown even
    // with scatters; both end the job at once.
    if (!featureProxy->haveScatter() || spinProxy->isMaxTrigger()) return SetisJobComplete(true);
    // Without the added-spins view in the scene nobody answers: the round goes on.
    if (!listener || !listener->Broadcast(FeatureEvent::ON_ADD_ROUND_COUNT)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeAddRoundCountCmd, "Korvane.Slot.Sabrethil.FreeAddRoundCountCmd") {
    using Korvane::Slot::Sabrethil::FreeAddRoundCountCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &FreeAddRoundCountCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &FreeAddRoundCountCmd::featureProxy, {{"inject"}})
        .Method("OnAddRoundCountComplete", &FreeAddRoundCountCmd::OnAddRoundCountComplete,
                {MessageListenerAttribute(Korvane::Slot::Sabrethil::FeatureEvent::ON_ADD_ROUND_COUNT_COMPLETE)});
}
