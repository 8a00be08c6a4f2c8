#pragma once

#include "bingo/common/client/views/BonusPatternManager.h"

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's pay panel, laid out for twelve slots: the one-line patterns share the first slot,
// the two-line ones the sixth from the end.
class BonusPatternManager : public Client::BonusPatternManager {
public:
    int32_t PatternMapping(int32_t iPattern) const override;
};

}  // namespace Korvane::Bingo::Quenmoor
