#pragma once

#include "bingo/base/PBPossibleCard.h"
#include "bingo/base/PBUtil.h"
#include "bingo/halvane/model/PBPattern.h"
#include "bingo/halvane/model/PBPatternInfo.h"
#include "bingo/halvane/model/PatternBingoDefine.h"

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
class PBCard : public PBPossibleCard<PBPattern, PatternBingoDefine, PBPatternInfo, 21> {
public:
    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;

protected:
    void WeighCandidateCells(std::array<int32_t, 15>& weighted) const override;
};

}  // namespace RIZori::Halvane
