#pragma once

#include "bingo/base/PBCard.h"
#include "bingo/tovenar/model/PBPattern.h"

#include <cstdint>

namespace RIZori::Tovenar {

// A Tovenar card: the shared card on the Tovenar table; Blackout and SuperSquare squeeze.
class PBCard : public RIZori::PBCard {
public:
    PBCard() { vec_cPattern(PBPattern::patterns()); }

    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;
};

}  // namespace RIZori::Tovenar
