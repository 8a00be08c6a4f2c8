#include "slot/framework/flows/FreeAfterShowWinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void FreeAfterShowWinFlowCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    if (!spinProxy->roundInfo) {
        if (logger) logger->LogError("The free round has no round counter: the free game ends here");
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
        return;
    }
    const Protocol::RoundInfo& round = *spinProxy->roundInfo;
    const bool last = int64_t{round.roundNumber} == int64_t{round.totalRound} + round.addRound;
    gameStateProxy->RequestChangeState(last ? GameState::FeatureComplete : GameState::Idle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeAfterShowWinFlowCmd, "Korvane.Slot.FreeAfterShowWinFlowCmd") {
    using Korvane::Slot::FreeAfterShowWinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeAfterShowWinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &FreeAfterShowWinFlowCmd::spinProxy, {{"inject"}});
}
