/*
 * Shows one number on two labels and animates it from the last settled score to a new one. A count
 * runs through Show for each tween value and ends in Counted, which settles the score and lowers
 * the shared m_IsOpeningScore flag. The point container waits for that flag before it starts the
 * next pick.
 */
#include "bingo/halvane/client/views/BonusBattlePointBoardController.h"

#include "bingo/common/CustomTweenFloat.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "engine/object/WeakBind.h"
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
    // Commas go in from the right, so earlier positions stay valid: 1234567 has 7 digits, giving i
    // = 4 (1234,567), then i = 1 (1,234,567), then -2 ends the loop.
    for (auto i = static_cast<int64_t>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

void BonusBattlePointBoardController::Start() { Show(0); }

void BonusBattlePointBoardController::Show(int32_t value) {
    for (engine::TextMesh* text : {m_OutMesh.Get(), bonusWin.Get()})
        if (text) text->text = GroupedNumber(value);
}

void BonusBattlePointBoardController::ChangeBoardScore() {
    if (m_Data) ChangeBoardScore(m_Data->CurrentShowingScore());
}

// The count starts from currentScore, which changes only when a count ends or on recovery, not
// from the number on the labels at that moment.
void BonusBattlePointBoardController::ChangeBoardScore(int32_t score) {
    // The count outlives nothing: a board gone before its end is told nothing.
    Common::CustomTweenFloat::CreateTweenFloat(
        static_cast<float>(currentScore), static_cast<float>(score), kCountTime,
        engine::WeakBind(this, [](BonusBattlePointBoardController& board,
                                  float value) { board.Show(static_cast<int32_t>(std::lround(value))); }),
        engine::WeakBind(this, [score](BonusBattlePointBoardController& board) { board.Counted(score); }));
}

void BonusBattlePointBoardController::Counted(int32_t score) {
    currentScore = score;
    if (m_Data) m_Data->m_IsOpeningScore = false;
    // The tween works in floats, so the exact integer is written once more at the end.
    Show(score);
}

// Recovery sets the score without a tween, and later counts start from it.
void BonusBattlePointBoardController::OnRecover() {
    if (!m_Data) return;
    currentScore = m_Data->CurrentShowingScore();
    Show(currentScore);
}

void BonusBattlePointBoardController::OnChangeState(EBonusState currentState) {
    if (currentState == EBonusState::CloseingBonusGame) ChangeBoardScore(0);
}

}  // namespace Korvane::Bingo::Halvane
