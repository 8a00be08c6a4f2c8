#pragma once

#include "bingo/common/client/views/BonusPatternManager.h"

namespace Korvane::Bingo::Birrolet {

// Birrolet's pattern board: the one- and two-line patterns, Cross, BigCross and DoubleH share
// the first slot, each pair of mirrored patterns shares one.
class BonusPatternManager : public Client::BonusPatternManager {
public:
    int32_t PatternMapping(int32_t iPattern) const override;
};

}  // namespace Korvane::Bingo::Birrolet
