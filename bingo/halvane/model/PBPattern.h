#pragma once

#include "bingo/base/PBPattern.h"

#include <cstdint>
#include <vector>

namespace RIZori::Halvane {

// The Halvane pattern table on the shared pattern record: the math's 21 patterns and pays (2 to
// 1500 bets), the whole card named "Blackout".
class PBPattern : public RIZori::PBPattern {
public:
    using RIZori::PBPattern::PBPattern;

    // Builds the table once; patterns() builds it as well on first use.
    static void InitPattern();
    static const std::vector<RIZori::PBPattern>& patterns();
    // The pattern with that id; null outside 0 to 20.
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID);
};

}  // namespace RIZori::Halvane
