#pragma once

#include "bingo/base/PBCard.h"
#include "bingo/fennick/model/PBPattern.h"

#include <cstdint>

namespace RIZori::Fennick {

using BingoType = RIZori::BingoType;
using CellState = RIZori::CellState;
using PBScenario = RIZori::PBScenario;

// A Fennick model card: the shared card on Fennick's twenty patterns; SuperSquare and Blackout
// squeeze.
class PBCard : public RIZori::PBCard {
public:
    PBCard() { vec_cPattern(PBPattern::patterns()); }

    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;

protected:
    // Thirty dealt balls and ten extra ones: indexes 0 to 39.
    int32_t BallSlots() const override { return 40; }
};

}  // namespace RIZori::Fennick
