#pragma once

#include "bingo/base/PBPattern.h"

#include <cstdint>
#include <vector>

namespace RIZori::Mirazel {

// The Mirazel pattern table on the shared pattern record: seventeen patterns paying 3 to 1500 bets.
class PBPattern : public RIZori::PBPattern {
public:
    using RIZori::PBPattern::PBPattern;

    static const std::vector<RIZori::PBPattern>& patterns();
    // The pattern with that id; null outside 0 to 16.
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID);
};

}  // namespace RIZori::Mirazel
