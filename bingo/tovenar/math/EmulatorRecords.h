#pragma once

#include "bingo/common/math/EmulatorRecords.h"

#include <cstdint>
#include <vector>

namespace MathDLL_QLV002::EmulatorProvider {

using BingoMath::EmulatorProvider::JsonEmulatorData;

// One card's recorded bonus numbers (the title has no bonus game; the records are kept as read).
using JsonBonusDataSet = BingoMath::EmulatorProvider::JsonBonusDataSetT<int32_t>;

// A game's recorded extra-ball multipliers, slot 0 first.
struct JsonMultiplier {
    int32_t MultiplierSetID = -1;
    std::vector<uint32_t> Multipliers;
};

}  // namespace MathDLL_QLV002::EmulatorProvider
