#include "bingo/halvane/client/views/SettlementBoardController.h"

#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BonusBattlePointBoardController.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(SettlementBoardController, "Korvane.Bingo.Halvane.SettlementBoardController") {
    type.Base<BonusGameControllerBase>()
        .Field("m_Board", &SettlementBoardController::m_Board)
        .Field("m_WinText", &SettlementBoardController::m_WinText)
        .Method("OnMouseUpAsButton", &SettlementBoardController::OnMouseUpAsButton);
}

void SettlementBoardController::OnChangeState(EBonusState currentState) {
    switch (currentState) {
        case EBonusState::Fighting:
            if (engine::TextMesh* text = m_WinText.Get()) text->text = GroupedNumber(0);
            break;
        case EBonusState::SettlementBonus:
            showing_ = true;
            if (m_Board) m_Board->SetActive(true);
            if (engine::TextMesh* text = m_WinText.Get())
                text->text = GroupedNumber(m_Data ? m_Data->CurrentShowingScore() : 0);
            break;
        default:
            showing_ = false;
            if (m_Board) m_Board->SetActive(false);
            break;
    }
}

void SettlementBoardController::Close() {
    if (!showing_) return;
    showing_ = false;
    Request(EBonusState::EndBonusGame);
}

void SettlementBoardController::OnMouseUpAsButton() {
    if (!Client::PBController::MachineLock()) Close();
}

void SettlementBoardController::Update() {
    if (showing_ && !Client::PBController::MachineLock() && Client::BonusIdleProtocol::PlayOrExtraBallReleased())
        Close();
}

}  // namespace Korvane::Bingo::Halvane
