#pragma once

#include "bingo/base/PBPattern.h"

#include <cstdint>
#include <vector>

namespace RIZori::Tovenar {

// The Tovenar pattern table on the shared pattern record: the math's sixteen patterns and pays
// (3 to 1500 bets), the whole card named "Blackout".
class PBPattern : public RIZori::PBPattern {
public:
    using RIZori::PBPattern::PBPattern;

    static const std::vector<RIZori::PBPattern>& patterns();
    // The pattern with that id; null outside 0 to 15.
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID);
};

}  // namespace RIZori::Tovenar
