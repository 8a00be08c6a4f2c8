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
    // A blackout within the dealt balls pays the table's jackpot of 10000 on top, shown with its
    // ball's pay and in the card's won total.
    static constexpr int32_t kDealtBlackoutJackpot = 10000;
    int32_t DealtBlackoutPayBonus() const override { return kDealtBlackoutJackpot; }
    int32_t DealtBlackoutCardWonBonus() const override { return kDealtBlackoutJackpot; }
};

}  // namespace RIZori::Tovenar
