/*
 * Chooses what follows the dealt balls on entry: with extra balls on offer it stays and lets
 * UpdateState count the wait before PlayExtraBall, otherwise Enter itself asks for BonusEnter or
 * Settlement.
 */
#include "bingo/common/client/FinishDealingBallState.h"

#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/loop/Time.h"

namespace Korvane::Bingo::Client {

void FinishDealingBallState::Enter() {
    GameStateBase::Enter();
    auto& m = Model();
    if (m.bCanPlayExtraBall()) {
        // Extra balls are never bought by the controller's auto-play flag.
        if (m_cPBController && m_cPBController->bIsAutoPlay()) m_cPBController->AutoPlay(false);
        if (m_cPBController && m_cPBController->deal.offerShowsButtonsAtOnce)
            SendToGui("UI_BoardUnder", "ControllerExtraBallAndCancelButton", engine::Any(true));
        // Restarts the wait; a state entered again would otherwise still hold 0.5 or more and move
        // on at its first update.
        m_fWait = 0;
        if (!m.bIsServerError() && m.cSettings().bHasIOButton()) m.IO_ButtonLedSet(40, true);
        return;
    }
    ChangeState(m.GetBonusCardIDsSequence().empty() ? GameState::Settlement : GameState::BonusEnter);
    SendToGui("UI_BoardUnder", "ControllerExtraBallAndCancelButton", engine::Any(false));
}

void FinishDealingBallState::UpdateState() {
    m_fWait += engine::Time::deltaTime();
    if (m_fWait >= 0.5f) ChangeState(GameState::PlayExtraBall);
}

}  // namespace Korvane::Bingo::Client
