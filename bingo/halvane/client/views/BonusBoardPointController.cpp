#include "bingo/halvane/client/views/BonusBoardPointController.h"

#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

#include <charconv>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBoardPointController, "Korvane.Bingo.Halvane.BonusBoardPointController") {
    type.Base<engine::Behaviour>().Method("OnMouseUpAsButton", &BonusBoardPointController::OnMouseUpAsButton);
}

// The position number is the number after the name's last "_".
void BonusBoardPointController::Awake() {
    const std::string& name = gameObject()->name();
    const size_t at = name.rfind('_');
    if (at == std::string::npos) return;
    std::from_chars(name.data() + at + 1, name.data() + name.size(), m_PositionIndex);
}

void BonusBoardPointController::SetData(BonusRoundData* data, BonusBattlePointcontainer* container) {
    m_Data = data;
    container_ = container;
}

void BonusBoardPointController::SetNextPointState(PointState state) {
    m_NextPointState = state;
    ChangeState();
}

void BonusBoardPointController::ChangeState() {
    m_CurrentPointState = m_NextPointState;
    switch (m_CurrentPointState) {
        case PointState::Closeing:
            m_CanSelect = true;
            m_IsFinalBall = false;
            break;
        case PointState::Opened:
        case PointState::CannotSelete:
        case PointState::CannotSeleteAndShowScore: m_CanSelect = false; break;
        default: break;
    }
    if (engine::TextMesh* text = GetComponent<engine::TextMesh>()) text->text = Look();
}

void BonusBoardPointController::WaitToOpen() {
    SetNextPointState(PointState::WaitOpening);
    if (m_Data) m_Data->m_CurrentClickPosition = transform()->position();
}

// The opening's own animation is not timed here: it completes as it starts.
void BonusBoardPointController::OpenPoint() {
    SetNextPointState(PointState::Opening);
    AnimationComplete();
}

void BonusBoardPointController::AnimationComplete() {
    if (!m_Data) return;
    m_Data->m_CurrentClickPosition = transform()->position();
    m_Data->SetCurrentShowingScore(m_Data->CurrentShowingScore() + m_Score);
    SetNextPointState(PointState::Opened);
    m_Data->m_CurrentOpenedIndexPositionList.push_back(m_PositionIndex);
    m_Data->SaveBonusGameDataAndSendServer();
    ++m_Data->m_CurrentOpenedIndex;
}

void BonusBoardPointController::OnMouseUpAsButton() {
    if (container_) container_->Pick(this);
}

std::string BonusBoardPointController::Look() const {
    switch (m_CurrentPointState) {
        case PointState::Closeing: return "?";
        case PointState::OnSelect:
        case PointState::WaitOpening: return "*";
        case PointState::Opening:
        case PointState::Opened:
        case PointState::CannotSeleteAndShowScore: return m_Score < 1 ? "x" : std::to_string(m_Score);
        case PointState::CannotSelete: return "-";
    }
    return "?";
}

}  // namespace Korvane::Bingo::Halvane
