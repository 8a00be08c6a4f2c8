/*
 * Runs a round 1 spin and decides how it ends. Execute requests the spin and, where needed, the
 * throw. OnShootAllComplete then either closes round 1 or lets the reels stop, in which case
 * OnAllReelStop moves on to RollComplete. The dartsCounted flag carries a count that finished
 * early, and the job flag ensures that only one of the endings is taken.
 */
#include "slot/games/Kestavar/Kestavar_SpinShootCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_SpinShootCmd::Execute(engine::Behaviour*) {
    const int32_t number = spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
    // Looks at the count of the round before: in round 4 it asks for round 3. Once that count has
    // reached kMostDarts, the round display is not refreshed and totalRound is taken from
    // FreeRoundInfo instead.
    if (featureProxy->GetRoundSurikenCount(number - 1) < FeatureProxy::kMostDarts) {
        if (listener) listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
    } else if (spinProxy->roundInfo) {
        if (const std::optional<Protocol::RoundInfo> last = featureProxy->FreeRoundInfo(true))
            spinProxy->roundInfo->totalRound = last->totalRound;
    }
    if (listener) listener->Broadcast(ReelEvent::REQUEST_SPIN);
    if (featureProxy->specialFeatureIniNumberOfDart() < 1) {
        // Cleared before the throw is called for, so an older count is not taken for this one.
        // When no throw is called for, the flag stays as it was for the check at the end.
        featureProxy->dartsCounted = false;
        if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_SHOOT_TIME);
    }
    if (autoSpinDataSetup && listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    // The figures' darts, or a power card's, may have been counted before this state began.
    if (!isJobComplete() && featureProxy->dartsCounted) OnShootAllComplete();
}

void Kestavar_SpinShootCmd::OnShootAllComplete() {
    if (isJobComplete()) return;
    featureProxy->dartsCounted = false;
    if (featureProxy->surikenCount >= FeatureProxy::kMostDarts) {
        // The round just set up is played again as the first round of round 2.
        spinProxy->SetfreeResultIndex(spinProxy->freeResultIndex() - 1);
        // Replaces the total stored when the free game was won with the round actually reached.
        featureProxy->freeGameRoundOneCount = spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
    } else if (!featureProxy->hasExtraRound) {
        // Round 1 goes on: the reels may stop, and the job stays open for OnAllReelStop.
        if (listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
        return;
    }
    // Completed before the messages go out, so a later ON_ALL_REEL_STOP is ignored and cannot
    // request RollComplete over FeatureComplete.
    SetisJobComplete(true);
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_ROUND1_OVER);
    gameStateProxy->RequestChangeState(GameState::FeatureComplete);
}

void Kestavar_SpinShootCmd::OnAllReelStop() {
    if (isJobComplete()) return;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_SpinShootCmd, "Korvane.Slot.Kestavar.Kestavar_SpinShootCmd") {
    using Korvane::Slot::Kestavar::Feature_Round1_Kestavar;
    using Korvane::Slot::Kestavar::Kestavar_SpinShootCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Kestavar_SpinShootCmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &Kestavar_SpinShootCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &Kestavar_SpinShootCmd::featureProxy, {{"inject"}})
        .Field("autoSpinDataSetup", &Kestavar_SpinShootCmd::autoSpinDataSetup)
        .Method("OnShootAllComplete", &Kestavar_SpinShootCmd::OnShootAllComplete,
                {MessageListenerAttribute(Feature_Round1_Kestavar::ON_SHOOT_AllCOMPELET)})
        .Method("OnAllReelStop", &Kestavar_SpinShootCmd::OnAllReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)});
}
