#pragma once

#include "bingo/base/PBCard.h"
#include "bingo/mirazel/model/PBPattern.h"

#include <cstdint>

namespace RIZori::Mirazel {

// A Mirazel card: the shared card on the Mirazel table. BingoBingo and SuperSquare squeeze.
class PBCard : public RIZori::PBCard {
public:
    PBCard() { vec_cPattern(PBPattern::patterns()); }

    int32_t BlackoutID() const override;
    bool IsSqueezePattern(int32_t iPatternID) const override;
};

}  // namespace RIZori::Mirazel
