#pragma once

#include "bingo/common/PatternBonusResultSet.h"
#include "bingo/quenmoor/model/IBonusResultSet.h"
#include "bingo/quenmoor/model/PBBonusCard.h"

#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

// One card's bonus game replayed round by round on its own round cards, so the bonus scene
// shows every ball with the same cell states, patterns and pays as the base game.
class BonusResultSet : public RIZori::PatternBonusResultSet<PBBonusCard, IBonusResultSet> {
public:
    using PatternBonusResultSet::PatternBonusResultSet;

    // The round's card starts with the numbers earlier rounds locked.
    void MarkNumberFromCollectBalls(int32_t iRoundIdx, const std::vector<int32_t>& r_ary_LockedNumbers);
};

}  // namespace RIZori::Quenmoor
