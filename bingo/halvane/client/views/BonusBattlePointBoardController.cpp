#include "bingo/halvane/client/views/BonusBattlePointBoardController.h"

#include "bingo/halvane/client/BonusRoundData.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

#include <cmath>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBattlePointBoardController, "Korvane.Bingo.Halvane.BonusBattlePointBoardController") {
    type.Base<BonusGameControllerBase>()
        .Field("m_OutMesh", &BonusBattlePointBoardController::m_OutMesh)
        .Field("bonusWin", &BonusBattlePointBoardController::bonusWin);
}

std::string GroupedNumber(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (auto i = static_cast<int64_t>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

void BonusBattlePointBoardController::Start() { Show(0); }

void BonusBattlePointBoardController::Show(int32_t value) {
    shown_ = value;
    for (engine::TextMesh* text : {m_OutMesh.Get(), bonusWin.Get()})
        if (text) text->text = GroupedNumber(value);
}

void BonusBattlePointBoardController::ChangeBoardScore() {
    if (m_Data) ChangeBoardScore(m_Data->CurrentShowingScore());
}

void BonusBattlePointBoardController::ChangeBoardScore(int32_t score) {
    target_ = score;
    elapsed_ = 0;
    left_ = kCountTime;
}

void BonusBattlePointBoardController::Update() {
    if (left_ < 0) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < kCountTime) {
        const float t = elapsed_ / kCountTime;
        Show(static_cast<int32_t>(std::lround(currentScore + (target_ - currentScore) * t)));
        return;
    }
    left_ = -1;
    currentScore = target_;
    if (m_Data) m_Data->m_IsOpeningScore = false;
    Show(target_);
}

void BonusBattlePointBoardController::OnRecover() {
    if (!m_Data) return;
    currentScore = target_ = m_Data->CurrentShowingScore();
    left_ = -1;
    Show(currentScore);
}

void BonusBattlePointBoardController::OnChangeState(EBonusState currentState) {
    if (currentState == EBonusState::CloseingBonusGame) ChangeBoardScore(0);
}

}  // namespace Korvane::Bingo::Halvane
