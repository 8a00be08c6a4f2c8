#include "bingo/common/client/FinishExtraBallState.h"

#include "bingo/common/PatternBingoModel.h"

namespace Korvane::Bingo::Client {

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

}  // namespace Korvane::Bingo::Client
