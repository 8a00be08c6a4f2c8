/*
 * Supplies the shared card with this table's blackout ID, its squeeze test and the extra weight of
 * battle patterns one cell short.
 */
#include "bingo/halvane/model/PBCard.h"

namespace RIZori::Halvane {

int32_t PBCard::BlackoutID() const { return static_cast<int32_t>(EnumPatternID::Blackout); }

bool PBCard::IsSqueezePattern(int32_t iPatternID) const { return PatternBingoDefine::IsSqueezePattern(iPatternID); }

// Both battle patterns missing one cell weigh it twice.
void PBCard::WeighCandidateCells(std::array<int32_t, 15>& weighted) const {
    // Adds to the weights already in the array; cell indexes outside the card are skipped.
    for (int32_t cell : GetPossiblePatternCellIndexes(GetBonusPossiblePatternIDs()))
        if (cell >= 0 && cell < kCells) weighted[At(cell)] += PatternBingoDefine::BONUS_AVG_PAY;
}

}  // namespace RIZori::Halvane
