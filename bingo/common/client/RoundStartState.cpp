/*
 * Runs entirely inside Enter: it puts the views on stand-by, prepares the controllers and leaves
 * at once for StartDealingBall, ignoring notices and buttons meanwhile.
 */
#include "bingo/common/client/RoundStartState.h"

#include "bingo/common/client/PBController.h"

namespace Korvane::Bingo::Client {

void RoundStartState::Enter() {
    GameStateBase::Enter();
    // Cells an award left at rest play on with the new round.
    Send(goCardModule, "ActiveCardCellAnimationSpeedToOne");
    Send(goGui, "StandBy");
    Send(goGui, "RoundStart");
    SendToGui("LinkModule", "StandByRemainMainCard");
    if (m_cPatternIconController) m_cPatternIconController->StandBy();
    Send(goBallSet, "BallStandBy");
    Send(goCardModule, "StandBy");
    // Set before the state change, because entering StartDealingBall may request the balls
    // straight away.
    if (m_cPBController) m_cPBController->SetGameSeqNo();
    if (m_cCreditController) m_cCreditController->SetbIsSendChangeDenomToServer(false);
    ChangeState(GameState::StartDealingBall);
}

}  // namespace Korvane::Bingo::Client
