#pragma once

#include "bingo/base/PBCard.h"
#include "bingo/base/PBUtil.h"
#include "bingo/halvane/model/PBPattern.h"
#include "bingo/halvane/model/PBPatternInfo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Halvane {

using BingoType = RIZori::BingoType;
using CellState = RIZori::CellState;
using PBBall = RIZori::PBBall;
using PBScenario = RIZori::PBScenario;
using PBUtil = RIZori::PBUtil;
using TBingoColumn = RIZori::TBingoColumn;

// A Halvane card: the shared card on the Halvane table. BigCross, SuperSquare and Blackout
// squeeze; a battle pattern one cell away weighs its battle's average pay on that cell for the
// wild-ball candidate.
class PBCard : public RIZori::PBCard {
public:
    PBCard();

    void Init() override;
    void ClearMark() override;
    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;
    bool HasBonusPossiblePattern() const;
    // The battle patterns one cell away, in the possible list's order.
    std::vector<int32_t> GetBonusPossiblePatternIDs() const;
    // The missing cell of each of those patterns that is possible, in the order given.
    std::vector<int32_t> GetPossiblePatternCellIndexes(const std::vector<int32_t>& ary_iPatternIDs) const;
    // Per pattern id, the whole-card check's entry of a pattern one cell away; -1s for the others.
    const std::array<PBPatternInfo, 21>& ary_cPossiblePatternInfo() const { return m_ary_cPossiblePatternInfo; }

protected:
    void WeighCandidateCells(std::array<int32_t, 15>& weighted) const override;
    void OnPossiblePattern(int32_t iPatternID, int32_t iCell) override;

private:
    void InitPossiblePatternInfo();

    std::array<PBPatternInfo, 21> m_ary_cPossiblePatternInfo;
};

}  // namespace RIZori::Halvane
