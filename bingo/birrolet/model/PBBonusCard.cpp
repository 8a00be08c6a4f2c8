/*
 * Plays one bonus round on a card whose middle cells expand. For each ball, FillBallToCheck
 * carries the previous cell states forward, lets CheckExpending mark the rest of the column on a
 * middle hit, marks the ball's own cell and then scans the patterns. When one middle cell is left,
 * that cell is shown as the way to the full card. Match marks and match count are shared by these
 * steps, so a cell is counted once whichever step marks it.
 */
#include "bingo/birrolet/model/PBBonusCard.h"

#include "bingo/birrolet/model/EnumPatternID.h"

namespace RIZori::Birrolet {

PBBonusCard::PBBonusCard(int32_t r_iCardID, const std::vector<RIZori::PBPattern>& r_vec_cPatterns) {
    SetID(r_iCardID);
    vec_cPattern(r_vec_cPatterns);
    Init();
}

void PBBonusCard::Init() {
    PBCard::Init();
    ary_bHasExpanding_.fill(false);
    m_ary_bHasBeenExpandingColumn.fill(false);
    ary_iExpandingCellIdx_.fill(-1);
    ary_iExpandingColumnIdx_.fill(-1);
    m_iReaminExpandingCellCount = static_cast<int32_t>(ARY_EXPANDING_INDEX.size());
}

void PBBonusCard::SetCardNumber(const std::vector<int32_t>& r_ary_uiCardNumbers) {
    if (r_ary_uiCardNumbers.size() < kCells) return;
    // Cells run down the columns: cell 7 is column 7 / 3 = 2, row 7 % 3 = 1, the middle of the
    // third column.
    for (size_t cell = 0; cell < kCells; ++cell)
        m_ary_tBingoCols[cell / 3].ary_iBalls[cell % 3] = r_ary_uiCardNumbers[cell];
    PBCard::SetCardNumber();
}

void PBBonusCard::FillBallToCheck(const PBBall& cBall) {
    const int32_t s = cBall.m_iSeq, c = cBall.m_iColumnID;
    if (!InRound(s) || c < 0 || c > 4) return;
    // Each position holds a full picture of the card, so it starts as a copy of the one before.
    // This has to precede the expansion, whose marks the copy would overwrite.
    if (s > 0) m_ary2_enumCellState[At(s)] = m_ary2_enumCellState[At(s - 1)];
    CheckExpending(cBall);
    if (cBall.m_iBallNumber > 0) {
        for (int32_t r = 0; r < 3; ++r) {
            const size_t cell = At(c * 3 + r);
            if (m_ary_tBingoCols[At(c)].ary_iBalls[At(r)] != cBall.m_iBallNumber) continue;
            // A cell already shown as part of a pattern is not turned back into a plain hit.
            if (m_ary2_enumCellState[At(s)][cell] != CellState::HitPattern)
                m_ary2_enumCellState[At(s)][cell] = CellState::HitNumber;
            if (!m_ary_bMatchNumber[cell]) {
                m_ary_bMatchNumber[cell] = true;
                ++m_iMatchCount;
            }
            ++m_iFillBallCheckCount;
            break;
        }
    }
    // The shortest patterns in the Birrolet table have five cells, so four marks are the least
    // that can leave one a single ball away. A first ball on cell 7 marks 8, 6 and 7, which makes
    // 3, and no scan runs yet.
    if (m_iMatchCount > 3) ScanPatternByBall(&cBall);
    // Coming after the scan, this has the last word on how the remaining middle cell is shown.
    if (IsRemainOnlyOneExpandingCell()) RelpaceTheFinalExpandingCellPossibleAndState(cBall);
}

void PBBonusCard::CheckExpending(const PBBall& cBall) {
    const int32_t s = cBall.m_iSeq, c = cBall.m_iColumnID;
    if (!InRound(s) || c < 0 || c > 4 || cBall.m_iBallNumber <= 0) return;
    for (int32_t cell : ARY_EXPANDING_INDEX) {
        if (m_ary_iCardNumber[At(cell)] != cBall.m_iBallNumber) continue;
        // A number drawn twice in bad data expands its column once.
        if (m_ary_bHasBeenExpandingColumn[At(c)]) continue;
        ary_iExpandingCellIdx_[At(s)] = cell;
        ary_iExpandingColumnIdx_[At(s)] = c;
        ary_bHasExpanding_[At(s)] = true;
        m_ary_bHasBeenExpandingColumn[At(c)] = true;
        --m_iReaminExpandingCellCount;
        // The expansion marks the bottom and top cells of the same column; the middle cell is
        // the ball's own mark.
        for (int32_t other : {cell + 1, cell - 1}) {
            // The neighbours of a middle cell are always in its own column. One that was hit
            // earlier keeps its state and is not counted again.
            if (m_ary_bMatchNumber[At(other)]) continue;
            m_ary_bMatchNumber[At(other)] = true;
            m_ary2_enumCellState[At(s)][At(other)] = CellState::HitNumber;
            ++m_iMatchCount;
        }
    }
}

// The result 0 is ambiguous on its own, so FillBallToCheck asks for it only while exactly one
// middle cell remains.
int32_t PBBonusCard::GetOnlyOneNotExpandingYetColumnIdx() const {
    for (size_t column = 0; column < m_ary_bHasBeenExpandingColumn.size(); ++column)
        if (!m_ary_bHasBeenExpandingColumn[column]) return static_cast<int32_t>(column);
    return 0;
}

// With four columns expanded, 12 cells are marked, and a ball on the last middle cell brings its
// whole column and so all 15. That is why the cell carries the Blackout prize, 1500 in the
// Birrolet table, or 0 if the card's patterns have no Blackout.
void PBBonusCard::RelpaceTheFinalExpandingCellPossibleAndState(const PBBall& cBall) {
    const int32_t s = cBall.m_iSeq;
    if (!InRound(s)) return;
    const size_t cell = At(ARY_EXPANDING_INDEX[At(GetOnlyOneNotExpandingYetColumnIdx())]);
    const RIZori::PBPattern* blackout = FindPattern(Patterns(), static_cast<int32_t>(EnumPatternID::Blackout));
    m_ary2_iEachBallCellPossible[At(s)][cell] = blackout ? blackout->iPrize : 0;
    m_ary2_enumCellState[At(s)][cell] = CellState::HitSqueezePossible;
}

}  // namespace RIZori::Birrolet
