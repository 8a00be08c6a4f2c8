/*
 * Chooses the state that follows once a free spin's wins have been shown. The choice rests on the
 * round counter in spinProxy and on the round type in featureProxy, and each run requests exactly
 * one state. Round 1 and round 2 have separate end tests, so the order of the branches matters.
 */
#include "slot/games/Kestavar/Kestavar_FreeAfterShowWinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_FreeAfterShowWinFlowCmd::Execute(engine::Behaviour*) {
    // Set before the branches, so the early return below also leaves the job complete.
    SetisJobComplete(true);
    if (!spinProxy->roundInfo) {
        if (logger) logger->LogError("The free round has no round counter: the round ends here");
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
        return;
    }
    const Protocol::RoundInfo& round = *spinProxy->roundInfo;
    // Round 1 ends on an exact match with its count, not on reaching or passing it.
    const bool roundOneEnds =
        round.roundNumber == featureProxy->freeGameRoundOneCount && featureProxy->freeGameType == 1;
    const bool lastSpin = featureProxy->needLastSpinOnRound1();
    if (roundOneEnds && !lastSpin) {
        // Listeners hear that round 1 is over before the state change is requested.
        if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_ROUND1_OVER);
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
    } else if (int64_t{round.roundNumber} >= int64_t{round.totalRound} + round.addRound &&
               featureProxy->freeGameType == 2) {
        // Added rounds extend round 2: a total of 5 with 2 added ends at 7. The sum is taken in 64
        // bits so that it cannot overflow.
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
    } else if (roundOneEnds) {
        // The extra shooting spin: no new round is set up, the figures throw once more.
        winProxy->Clear();
        // The model is emptied first, so listeners that clear their display find no wins left in
        // it.
        if (listener) listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        gameStateProxy->RequestChangeState(GameState::Spin);
    } else {
        gameStateProxy->RequestChangeState(GameState::Idle);
    }
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_FreeAfterShowWinFlowCmd,
            "Korvane.Slot.Kestavar.Kestavar_FreeAfterShowWinFlowCmd") {
    using Korvane::Slot::Kestavar::Kestavar_FreeAfterShowWinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Kestavar_FreeAfterShowWinFlowCmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &Kestavar_FreeAfterShowWinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("winProxy", &Kestavar_FreeAfterShowWinFlowCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &Kestavar_FreeAfterShowWinFlowCmd::featureProxy, {{"inject"}});
}
