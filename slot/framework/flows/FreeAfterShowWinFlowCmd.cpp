/*
 * Decides after the wins of a free round whether another round follows. The command closes its job
 * at once and leaves the choice to EndRound, which is static and takes what it needs as arguments,
 * so it can be called without a command object.
 */
#include "slot/framework/flows/FreeAfterShowWinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

namespace Korvane::Slot {

void FreeAfterShowWinFlowCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    EndRound(*gameStateProxy, *spinProxy, logger.get());
}

void FreeAfterShowWinFlowCmd::EndRound(GameStateProxy& gameState, const SpinProxy& spin, ZentIoC::ILogger* logger) {
    // Without a counter the last round cannot be recognised, and Idle would lead to yet another
    // round, so the free game ends.
    if (!spin.roundInfo) {
        if (logger) logger->LogError("The free round has no round counter: the free game ends here");
        gameState.RequestChangeState(GameState::FeatureComplete);
        return;
    }
    const Protocol::RoundInfo& round = *spin.roundInfo;
    // With totalRound 8 and addRound 2, round 9 gives Idle and round 10 gives FeatureComplete.
    // Widening to 64 bits before the addition keeps the sum from overflowing a narrower type.
    const bool last = int64_t{round.roundNumber} == int64_t{round.totalRound} + round.addRound;
    gameState.RequestChangeState(last ? GameState::FeatureComplete : GameState::Idle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeAfterShowWinFlowCmd, "Korvane.Slot.FreeAfterShowWinFlowCmd") {
    using Korvane::Slot::FreeAfterShowWinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeAfterShowWinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &FreeAfterShowWinFlowCmd::spinProxy, {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeAfterShowWinFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::AfterShowWin));
}
