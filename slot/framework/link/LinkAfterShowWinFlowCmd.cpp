/*
 * Decides after each link round whether to play another. Ending marks the link complete and
 * requests FeatureComplete; going on advances the round and requests Idle.
 */
#include "slot/framework/link/LinkAfterShowWinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void LinkAfterShowWinFlowCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    // currentRound counts from zero. With a total of 3, rounds 0 and 1 go on, and at round 2 the
    // test 2 + 1 >= 3 ends the link. A full grid ends it earlier.
    if (linkProxy->currentRound + 1 >= linkProxy->TotalRespinRound() || linkProxy->AlreadyFullLock()) {
        linkProxy->isLinkComplete = true;
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
        return;
    }
    // The round advances before Idle is requested, so the next spin starts on the new round.
    linkProxy->AddRound();
    gameStateProxy->RequestChangeState(GameState::Idle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkAfterShowWinFlowCmd, "Korvane.Slot.LinkAfterShowWinFlowCmd") {
    using Korvane::Slot::LinkAfterShowWinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LinkAfterShowWinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &LinkAfterShowWinFlowCmd::spinProxy, {{"inject"}})
        .Field("linkProxy", &LinkAfterShowWinFlowCmd::linkProxy, {{"inject"}});
}
