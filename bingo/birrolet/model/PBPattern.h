#pragma once

#include "bingo/base/PBPattern.h"

#include <cstdint>
#include <vector>

namespace RIZori::Birrolet {

// The Birrolet pattern table on the shared pattern record: twenty-one patterns paying 2 to 1500
// bets. Every strict sub-pattern has a lower id than its super-patterns.
class PBPattern : public RIZori::PBPattern {
public:
    using RIZori::PBPattern::PBPattern;

    static const std::vector<RIZori::PBPattern>& patterns();
    // The pattern with that id; null outside 0 to 20.
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID);
};

}  // namespace RIZori::Birrolet
