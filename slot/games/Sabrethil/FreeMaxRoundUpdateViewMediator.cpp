/*
 * Starts the added-spins presentation on FreeMaxRoundUpdateView when ON_ADD_ROUND_COUNT arrives,
 * using the scatter positions and the round data from the two proxies. When there is nothing to
 * present, it broadcasts ON_ADD_ROUND_COUNT_COMPLETE at once.
 */
#include "slot/games/Sabrethil/FreeMaxRoundUpdateViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

void FreeMaxRoundUpdateViewMediator::SetFreeSpinTimes() {
    // Without a view, round data or enough scatter positions the flight is skipped, but completion
    // is still broadcast, so a flow waiting for it is not held up.
    if (!view || !featureProxy || featureProxy->scatterPos.size() < kFewestScatters || !spinProxy ||
        !spinProxy->roundInfo)
        return OnAddRoundCountComplete();
    // The view gets the new total, not the increase: totalRound 13 with addRound 3 passes 16.
    view->PlayScatterFly(featureProxy->scatterPos, spinProxy->roundInfo->totalRound + spinProxy->roundInfo->addRound);
}

void FreeMaxRoundUpdateViewMediator::FreeSpinMax() {
    if (listener) listener->Broadcast(UIEvent::REQUEST_OPEN_FREE_SPIN_MAX_LABEL);
}

void FreeMaxRoundUpdateViewMediator::OnAddRoundCountComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_ADD_ROUND_COUNT_COMPLETE);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeMaxRoundUpdateViewMediator,
            "Korvane.Slot.Sabrethil.FreeMaxRoundUpdateViewMediator") {
    using Korvane::Slot::Sabrethil::FreeMaxRoundUpdateViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FreeMaxRoundUpdateViewMediator::featureProxy, {{"inject"}})
        .Field("spinProxy", &FreeMaxRoundUpdateViewMediator::spinProxy, {{"inject"}})
        .Method("SetFreeSpinTimes", &FreeMaxRoundUpdateViewMediator::SetFreeSpinTimes,
                {MessageListenerAttribute(Korvane::Slot::Sabrethil::FeatureEvent::ON_ADD_ROUND_COUNT)});
}
