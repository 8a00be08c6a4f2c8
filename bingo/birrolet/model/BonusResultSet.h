#pragma once

#include "bingo/birrolet/model/IBonusResultSet.h"
#include "bingo/birrolet/model/PBBonusCard.h"
#include "bingo/common/PatternBonusResultSet.h"

namespace RIZori::Birrolet {

// One card's bonus game replayed round by round, each round of 35 balls on its own expanding card.
class BonusResultSet : public RIZori::PatternBonusResultSet<PBBonusCard, IBonusResultSet> {
public:
    using PatternBonusResultSet::PatternBonusResultSet;
};

}  // namespace RIZori::Birrolet
