/*
 * Decides where the free game goes after a spin's wins and requests one state: Idle while the
 * stage has rounds left, FeatureStart when another stage follows, FeatureComplete otherwise. It
 * reads the round counter in the spin model and rewrites it for a new stage.
 */
#include "slot/games/Brevanor/Brevanor_FreeAfterShowWinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"

namespace Korvane::Slot::Brevanor {

void Brevanor_FreeAfterShowWinFlowCmd::Execute(engine::Behaviour*) {
    // Marked complete first, so each way out below leaves a finished job.
    SetisJobComplete(true);
    if (spinProxy->roundInfo) {
        const Protocol::RoundInfo& round = *spinProxy->roundInfo;
        // The stage ends only on an exact match: with 6 rounds and 2 added, round 7 goes back to
        // Idle and round 8 ends the stage. The sum is made in 64 bits so that it cannot overflow.
        if (int64_t{round.roundNumber} != int64_t{round.totalRound} + round.addRound) {
            gameStateProxy->RequestChangeState(GameState::Idle);
            return;
        }
    } else if (logger) {
        logger->LogError("The free round has no round counter: its stage ends here");
    }
    if (featureProxy->HasNextStage()) {
        // When the counter is missing, one is created here, so the next stage has something to
        // count with.
        Protocol::RoundInfo& round = spinProxy->roundInfo ? *spinProxy->roundInfo : spinProxy->roundInfo.emplace();
        round.roundNumber = 0;
        round.totalRound = featureProxy->GetNewTotalRound();
        // Sent after both numbers are written, so listeners read the new stage's rounds.
        if (listener) listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
        gameStateProxy->RequestChangeState(GameState::FeatureStart);
        return;
    }
    // Reached only when the stage is over and no other follows.
    featureProxy->ResetProxy();
    gameStateProxy->RequestChangeState(GameState::FeatureComplete);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_FreeAfterShowWinFlowCmd,
            "Korvane.Slot.Brevanor.Brevanor_FreeAfterShowWinFlowCmd") {
    using Korvane::Slot::Brevanor::Brevanor_FreeAfterShowWinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &Brevanor_FreeAfterShowWinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &Brevanor_FreeAfterShowWinFlowCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &Brevanor_FreeAfterShowWinFlowCmd::featureProxy, {{"inject"}});
}
