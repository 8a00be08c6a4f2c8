/*
 * Turns the game's messages into calls on the counter's view and the view's report back into a
 * message. Feature data first sets the count from before the spin; the later update request starts
 * the flights that add the spin's own scatters. Each update request must end in
 * CompleteScatterFly, since a command waits for it.
 */
#include "slot/games/Hesperyn/NextRoundCountViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Hesperyn/FeatureEvent.h"

namespace Korvane::Slot::Hesperyn {

void NextRoundCountViewMediator::OnFeatureDataSetup() {
    // With 2 collected before and 2 scatters in this spin, the label starts at 2 and the flights
    // bring it to 4.
    if (view) view->SetnextRoundSpinTimes(featureProxy->lastExtendInfo.nextBoutSpinTime);
}

void NextRoundCountViewMediator::OnUpdateNextRoundCount() {
    if (view)
        view->PlayScatterFly(featureProxy->scatterPos);
    else
        CompleteScatterFly();
}

void NextRoundCountViewMediator::CompleteScatterFly() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SCATTER_ADD_COMPLETE);
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::NextRoundCountViewMediator, "Korvane.Slot.Hesperyn.NextRoundCountViewMediator") {
    using Korvane::Slot::Hesperyn::FeatureEvent;
    using Korvane::Slot::Hesperyn::NextRoundCountViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &NextRoundCountViewMediator::featureProxy, {{"inject"}})
        .Field("spinProxy", &NextRoundCountViewMediator::spinProxy, {{"inject"}})
        .Method("OnFeatureDataSetup", &NextRoundCountViewMediator::OnFeatureDataSetup,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnUpdateNextRoundCount", &NextRoundCountViewMediator::OnUpdateNextRoundCount,
                {MessageListenerAttribute(FeatureEvent::ON_UPDATE_NEXT_ROUND_COUNT)});
}
