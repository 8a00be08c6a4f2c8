/*
 * Adds the game's sounds around the framework mediator's spin and stop. DoSpin sets the rolling
 * sound on the view before the base spin runs, and OnAllReelStop silences it before the base stop
 * handling, then broadcasts the end of the reverse sound.
 */
#include "slot/games/Sabrethil/CustomReelViewMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Sabrethil/CustomReelView.h"
#include "slot/games/Sabrethil/FeatureEvent.h"

namespace Korvane::Slot::Sabrethil {

void CustomReelViewMediator::DoSpin() {
    auto* reels = dynamic_cast<CustomReelView*>(view.Get());
    // A spin without round info counts as round 0; without the spin proxy the sound setting stays
    // as it was.
    if (reels && spinProxy) reels->RollingSoundSetting(spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0);
    ReelViewMediator::DoSpin();
}

void CustomReelViewMediator::OnAllReelStop() {
    if (auto* reels = dynamic_cast<CustomReelView*>(view.Get())) reels->StopCustomRollingSound();
    ReelViewMediator::OnAllReelStop();
    if (listener) listener->Broadcast(FeatureEvent::ON_STOP_REVERSE_REEL_SOUND);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::CustomReelViewMediator, "Korvane.Slot.Sabrethil.CustomReelViewMediator") {
    using Korvane::Slot::Sabrethil::CustomReelViewMediator;
    type.Base<Korvane::Slot::ReelViewMediator>()
        .Field("spinProxy", &CustomReelViewMediator::spinProxy, {{"inject"}})
        .Field("featureProxy", &CustomReelViewMediator::featureProxy, {{"inject"}});
}
