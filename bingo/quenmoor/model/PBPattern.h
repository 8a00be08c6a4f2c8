#pragma once

#include "bingo/base/PBPattern.h"

#include <cstdint>
#include <vector>

namespace BingoMath {
struct PayTable;
}
namespace MathDLL_QLV003 {
using PayTable = BingoMath::PayTable;
}

namespace RIZori::Quenmoor {

// The Quenmoor pattern table on the shared pattern record.
class PBPattern : public RIZori::PBPattern {
public:
    using RIZori::PBPattern::PBPattern;

    // The Quenmoor table, built once from the math's pay table so that both score alike.
    static const std::vector<RIZori::PBPattern>& patterns();
    // A table for any title whose pay table has the same form (pattern 15 named "Blackout").
    static std::vector<RIZori::PBPattern> BuildTable(const MathDLL_QLV003::PayTable& table);
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID);
};

}  // namespace RIZori::Quenmoor
