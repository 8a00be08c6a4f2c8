/*
 * Passes straight through after the extra balls: it quiets the ball set and card audio, then goes
 * to Settlement, or to BonusEnter when bonus cards are queued.
 */
#include "bingo/quenmoor/client/FinishExtraBallState.h"

#include "bingo/quenmoor/model/PatternBingoManager.h"

namespace Korvane::Bingo::Quenmoor {

void FinishExtraBallState::Enter() {
    GameStateBase::Enter();
    Send(goBallSet, "IgnoreSFX");
    if (m_cCardModuleController) m_cCardModuleController->CloseAudio();
    ChangeState(Model().GetBonusCardIDsSequence().empty() ? GameState::Settlement : GameState::BonusEnter);
}

void FinishExtraBallState::Exit() {
    GameStateBase::Exit();
    Send(goBallSet, "DrakTheRemainExtraBall");
}

}  // namespace Korvane::Bingo::Quenmoor
