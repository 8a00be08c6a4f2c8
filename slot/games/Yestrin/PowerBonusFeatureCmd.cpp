/*
 * Drives the power bonus by messages, as Execute does nothing: the feature data's arrival starts
 * the chili flights, their end starts the multiplier raise, and the raise's end completes the job.
 * With no initial multiplier, or when a request finds no listener, the job completes straight
 * away.
 */
#include "slot/games/Yestrin/PowerBonusFeatureCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Yestrin/FeatureEvent.h"

namespace Korvane::Slot::Yestrin {

void PowerBonusFeatureCmd::OnFeatureDataComplete() {
    if (!featureProxy || !featureProxy->HasInitOdd()) {
        SetisJobComplete(true);
        return;
    }
    // Without Yestrin in the scene nobody answers: the spin goes on.
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_GET_POWER_CHIHI)) {
        // The result is dropped. The call stands in for the one the multiplier display makes when
        // the raise is played, which this path skips.
        featureProxy->InitOdd();
        SetisJobComplete(true);
    }
}

// The second step needs its own way out: the chilies may have been answered while no multiplier
// display is listening.
void PowerBonusFeatureCmd::OnGetPowerChiliComplete() {
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_PLAY_POWER_MULTIPLIER)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::PowerBonusFeatureCmd, "Korvane.Slot.Yestrin.PowerBonusFeatureCmd") {
    using Korvane::Slot::Yestrin::FeatureEvent;
    using Korvane::Slot::Yestrin::PowerBonusFeatureCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &PowerBonusFeatureCmd::featureProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &PowerBonusFeatureCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("OnGetPowerChiliComplete", &PowerBonusFeatureCmd::OnGetPowerChiliComplete,
                {MessageListenerAttribute(FeatureEvent::ON_GET_POWER_CHILI_COMPLETE)})
        .Method("OnPlayPowerMultiplierComplete", &PowerBonusFeatureCmd::OnPlayPowerMultiplierComplete,
                {MessageListenerAttribute(FeatureEvent::ON_PLAY_POWER_MULTIPLIER_COMPLETE)});
}
