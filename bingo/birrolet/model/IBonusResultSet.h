#pragma once

#include "bingo/birrolet/model/PBBonusCard.h"

#include <array>
#include <cstdint>

namespace RIZori::Birrolet {

// The replay of one card's bonus game, as the bonus scene reads it.
class IBonusResultSet {
public:
    static constexpr int32_t kRounds = 8;
    static constexpr int32_t kBallsPerRound = PBBonusCard::kBallsPerRound;

    virtual ~IBonusResultSet() = default;
    // The card of round 0 to 7; null (with an error line) for any other index.
    virtual const PBBonusCard* GetEachRoundDataByRound(int32_t r_iRoundIdx) const = 0;
    // Each round card's win in bets.
    virtual std::array<int32_t, kRounds> GetEachRoundWon() const = 0;
    // The 35 numbers of round 0 to 7; null (with an error line) for any other index.
    virtual const std::array<int32_t, kBallsPerRound>* GetEachRoundNumbersByRound(int32_t r_iRoundIdx) const = 0;
    virtual int32_t TotalWon() const = 0;
};

}  // namespace RIZori::Birrolet
