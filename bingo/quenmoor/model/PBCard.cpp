/*
 * Gives the shared card this title's pattern ids and weights.
 */
#include "bingo/quenmoor/model/PBCard.h"

namespace RIZori::Quenmoor {

int32_t PBCard::BlackoutID() const { return static_cast<int32_t>(EnumPatternID::Blackout); }

bool PBCard::IsSqueezePattern(int32_t iPatternID) const { return PatternBingoDefine::IsSqueezePattern(iPatternID); }

// Adds 470 to the missing cell of each one-away bonus pattern, so a cell that completes both gains
// 940.
void PBCard::WeighCandidateCells(std::array<int32_t, 15>& weighted) const {
    for (size_t i = 0; i < m_vec_iPossiblePatternID.size(); ++i)
        if (PatternBingoDefine::IsBonusPattern(m_vec_iPossiblePatternID[i]))
            weighted[At(m_vec_iPossiblePatternPos[i])] += PatternBingoDefine::BONUS_AVG_PAY;
}

}  // namespace RIZori::Quenmoor
