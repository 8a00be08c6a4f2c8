#pragma once

#include "bingo/birrolet/model/BonusGameData.h"
#include "bingo/birrolet/model/BonusResultSet.h"
#include "bingo/common/PatternBonusManager.h"

#include <vector>

namespace RIZori::Birrolet {

// The model's bonus-game holder for the eight-round bonus game: per triggering card its eight
// round wins and 8 x 35 balls, each round replayed on its own expanding card.
class BonusManager : public RIZori::PatternBonusManager<BonusResultSet, BonusGameData> {
public:
    explicit BonusManager(const std::vector<RIZori::PBPattern>& r_vec_cPatterns)
        : PatternBonusManager(r_vec_cPatterns) {}
};

}  // namespace RIZori::Birrolet
