/*
 * Holds the outcome of one ball on one card and turns its pattern lists into prize totals.
 * Patterns are added first, then Settlement drops those contained in others and sums the rest. It
 * adds to the running totals, so Init must come before the object is used for another ball.
 */
#include "bingo/base/PBScenario.h"

#include "bingo/base/PBUtil.h"

namespace RIZori {

void PBScenario::Init() {
    m_iSeq = -1;
    m_iBallNumber = 0;
    m_iWon = m_iPossible = 0;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePos.clear();
    m_ary_iEachCellPossible.fill(0);
}

void PBScenario::Reserve(size_t patterns) {
    m_vec_iWonPatternID.reserve(patterns);
    m_vec_iPossiblePatternID.reserve(patterns);
    m_vec_iPossiblePos.reserve(patterns);
}

void PBScenario::Settlement(const std::vector<PBPattern>& patterns) {
    if (!m_vec_iWonPatternID.empty()) {
        // Must come before the sum: if codes 6 and 7 were added in that order, 6 lies within 7 and
        // only the prize of 7 counts.
        PBUtil::SeparateIndependentPattern(m_vec_iWonPatternID, patterns);
        for (int32_t id : m_vec_iWonPatternID) m_iWon += PBUtil::PrizeOf(patterns, id);
    }
    if (!m_vec_iPossiblePatternID.empty()) {
        PBUtil::SeparateIndependentPattern(m_vec_iPossiblePatternID, m_vec_iPossiblePos, patterns);
        for (size_t i = 0; i < m_vec_iPossiblePatternID.size(); ++i) {
            const int32_t prize = PBUtil::PrizeOf(patterns, m_vec_iPossiblePatternID[i]);
            m_iPossible += prize;
            const int32_t pos = m_vec_iPossiblePos[i];
            // Patterns missing the same cell add up: prizes 3 and 10 both waiting on cell 4 give
            // it 13. A position outside the card still counts in m_iPossible.
            if (pos >= 0 && pos < 15) m_ary_iEachCellPossible[static_cast<size_t>(pos)] += prize;
        }
    }
}

std::string PBScenario::ToString() const {
    std::string text =
        "Scenario Seq: " + std::to_string(m_iSeq) + "\nScenario Ball Number: " + std::to_string(m_iBallNumber) + "\n";
    for (size_t i = 0; i < m_vec_iPossiblePatternID.size(); ++i)
        text += "Type:1 ID:" + std::to_string(m_vec_iPossiblePatternID[i]) +
                " Possible Pos:" + std::to_string(m_vec_iPossiblePos[i]) + "\n";
    for (size_t cell = 0; cell < m_ary_iEachCellPossible.size(); ++cell)
        text += "\tCell[" + std::to_string(cell) + "] Possible:" + std::to_string(m_ary_iEachCellPossible[cell]) + "\n";
    return text;
}

}  // namespace RIZori
