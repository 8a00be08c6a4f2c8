/*
 * Plays one bonus round on a card whose locked numbers are marked before the first ball. Marking
 * ends with a marker ball, which ScanPatternByBall recognises in order to store the wins already
 * complete. Card numbers must be set before the locked numbers are marked.
 */
#include "bingo/quenmoor/model/PBBonusCard.h"

namespace RIZori::Quenmoor {

PBBonusCard::PBBonusCard(int32_t r_iCardID, const std::vector<RIZori::PBPattern>& r_vec_cPatterns) {
    SetID(r_iCardID);
    vec_cPattern(r_vec_cPatterns);
    Init();
}

void PBBonusCard::Init() {
    PBCard::Init();
    vec_iStartWonPatternID_.clear();
    vec_iStartWonPatternPay_.clear();
    InitialStartCellState();
}

void PBBonusCard::SetCardNumber(const std::vector<int32_t>& r_ary_uiCardNumbers) {
    if (r_ary_uiCardNumbers.size() < kCells) return;
    // Cells run column by column: cell 7 is column 2, row 1.
    for (size_t cell = 0; cell < kCells; ++cell)
        m_ary_tBingoCols[cell / 3].ary_iBalls[cell % 3] = r_ary_uiCardNumbers[cell];
    PBCard::SetCardNumber();
}

void PBBonusCard::MarkNumberFromCollectBalls(const std::vector<int32_t>& r_ary_iLockedBallNumbers) {
    if (r_ary_iLockedBallNumbers.empty()) return;
    for (size_t cell = 0; cell < kCells; ++cell) {
        const int32_t number = m_ary_iCardNumber[cell];
        if (number <= 0) continue;
        for (int32_t locked : r_ary_iLockedBallNumbers) {
            if (locked != number) continue;
            m_ary_StartCellState[cell] = CellState::HitNumber;
            // A number that is locked twice counts once.
            if (!m_ary_bMatchNumber[cell]) {
                m_ary_bMatchNumber[cell] = true;
                ++m_iMatchCount;
            }
        }
    }
    // Slot 0 belongs to the marker ball, whose m_iSeq is 0.
    m_ary2_enumCellState[0] = m_ary_StartCellState;
    PBBall marker;
    marker.m_iBallNumber = CHECK_LOCK_CELL_BALL_NUMBER;
    marker.m_iColumnID = 0;
    marker.m_iType = 0;
    marker.m_iSeq = 0;
    FillBallToCheck(marker);
}

void PBBonusCard::ScanPatternByBall(const PBBall* cBall) {
    PBCard::ScanPatternByBall(cBall);
    // The number 0 tells the marker from a dealt ball that also has m_iSeq 0.
    if (!cBall || cBall->m_iSeq != 0 || cBall->m_iBallNumber != CHECK_LOCK_CELL_BALL_NUMBER) return;
    // These lists grow until Init clears them.
    vec_iStartWonPatternID_.insert(vec_iStartWonPatternID_.end(), m_ary2_iCandidateWPID[0].begin(),
                                   m_ary2_iCandidateWPID[0].end());
    vec_iStartWonPatternPay_.insert(vec_iStartWonPatternPay_.end(), m_ary2_iCandidatePay[0].begin(),
                                    m_ary2_iCandidatePay[0].end());
}

}  // namespace RIZori::Quenmoor
