/*
 * Ends the base game's win display by taking the win where one is due and then asking for Idle,
 * while replays are handed whole to the base class.
 */
#include "slot/games/Ellowyn/BaseAfterShowWinCmd_Ellowyn.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxy.h"

namespace Korvane::Slot::Ellowyn {

void BaseAfterShowWinCmd_Ellowyn::Execute(engine::Behaviour* host) {
    if (recoveryProxy->isReplay) return BaseAfterShowWinCmd::Execute(host);
    SetisJobComplete(true);
    const bool backFromFree = gameStateProxy->backFromScene() == GameScene::Free;
    // Back from the free game only haveWin decides: with allReplaceTimes at 3 but haveWin false,
    // nothing is taken. Otherwise only the chain count decides.
    if ((backFromFree && winProxy->haveWin) || (!backFromFree && featureProxy->allReplaceTimes > 0))
        balanceProxy->TakeWin();
    gameStateProxy->RequestChangeState(GameState::Idle);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::BaseAfterShowWinCmd_Ellowyn, "Korvane.Slot.Ellowyn.BaseAfterShowWinCmd_Ellowyn") {
    using Korvane::Slot::Ellowyn::BaseAfterShowWinCmd_Ellowyn;
    type.Base<Korvane::Slot::BaseAfterShowWinCmd>().Field("featureProxy", &BaseAfterShowWinCmd_Ellowyn::featureProxy,
                                                          {{"inject"}});
}
