#pragma once

#include "bingo/base/PBCard.h"
#include "bingo/base/PBUtil.h"
#include "bingo/birrolet/model/PBPattern.h"

#include <cstdint>

namespace RIZori::Birrolet {

using BingoType = RIZori::BingoType;
using CellState = RIZori::CellState;
using PBBall = RIZori::PBBall;
using PBScenario = RIZori::PBScenario;
using PBUtil = RIZori::PBUtil;
using TBingoColumn = RIZori::TBingoColumn;

// A Birrolet card: the shared card on the Birrolet table, whose squeeze patterns are Blackout and
// SuperSquare.
class PBCard : public RIZori::PBCard {
public:
    PBCard() { vec_cPattern(PBPattern::patterns()); }

    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;
};

}  // namespace RIZori::Birrolet
