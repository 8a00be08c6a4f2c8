/*
 * Answers the win view's questions about multiplier wilds from the injected proxy and passes its
 * hide request on as a broadcast. Without a proxy the answers are false and an empty list.
 */
#include "slot/games/NorvessaFire/WinViewMediator_Norvessa_Fire.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

namespace Korvane::Slot::Norvessa_Fire {

bool WinViewMediator_Norvessa_Fire::HasMultipleWild() const { return featureProxy && featureProxy->hasMultipleWild; }

const std::vector<WildFeature>& WinViewMediator_Norvessa_Fire::GetWildPosition() const {
    // The function returns a reference, so the empty answer must outlive the call; a local vector
    // would leave it dangling.
    static const std::vector<WildFeature> none;
    return featureProxy ? featureProxy->wildPositions() : none;
}

void WinViewMediator_Norvessa_Fire::HideWildMultiple() {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_HIDE_WILD_MULTIPLE);
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::WinViewMediator_Norvessa_Fire,
            "Korvane.Slot.Norvessa_Fire.WinViewMediator_Norvessa_Fire") {
    type.Base<Korvane::Slot::WinViewMediator>().Field(
        "featureProxy", &Korvane::Slot::Norvessa_Fire::WinViewMediator_Norvessa_Fire::featureProxy, {{"inject"}});
}
