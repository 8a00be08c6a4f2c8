#include "bingo/halvane/client/views/BonusLevelUpBoardController.h"

#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusLevelUpBoardController, "Korvane.Bingo.Halvane.BonusLevelUpBoardController") {
    type.Base<BonusGameControllerBase>()
        .Field("m_LevelUpBoard", &BonusLevelUpBoardController::m_LevelUpBoard)
        .Field("m_WinnerBoard", &BonusLevelUpBoardController::m_WinnerBoard);
}

void BonusLevelUpBoardController::Show(engine::GameObject* board, bool shown) {
    if (board) board->SetActive(shown);
}

void BonusLevelUpBoardController::OnChangeState(EBonusState currentState) {
    switch (currentState) {
        case EBonusState::LevelUp: moveInLeft_ = kMoveInTime; break;
        case EBonusState::CompeleteBonusGame:
            BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusWinner);
            Show(m_WinnerBoard.Get(), true);
            winnerLeft_ = kWinnerTime;
            break;
        case EBonusState::SettlementBonus: break;
        default:
            moveInLeft_ = levelUpLeft_ = winnerLeft_ = -1;
            Show(m_LevelUpBoard.Get(), false);
            Show(m_WinnerBoard.Get(), false);
            break;
    }
}

void BonusLevelUpBoardController::Update() {
    if (Elapse(moveInLeft_)) {
        BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_OsLevelUp);
        Show(m_LevelUpBoard.Get(), true);
        levelUpLeft_ = kLevelUpTime;
    }
    if (Elapse(levelUpLeft_, true)) Request(EBonusState::ShowCurrentBoss);
    if (Elapse(winnerLeft_, true)) Request(EBonusState::SettlementBonus);
}

}  // namespace Korvane::Bingo::Halvane
