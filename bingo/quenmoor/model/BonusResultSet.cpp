/*
 * Passes a round's locked numbers to that round's own card; a round index out of range changes
 * nothing.
 */
#include "bingo/quenmoor/model/BonusResultSet.h"

namespace RIZori::Quenmoor {

void BonusResultSet::MarkNumberFromCollectBalls(int32_t iRoundIdx, const std::vector<int32_t>& r_ary_LockedNumbers) {
    if (IsOverBonusRoundRaange(iRoundIdx)) return;
    m_ary_clsBonusCards[static_cast<size_t>(iRoundIdx)]->MarkNumberFromCollectBalls(r_ary_LockedNumbers);
}

}  // namespace RIZori::Quenmoor
