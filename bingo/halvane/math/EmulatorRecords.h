#pragma once

#include "bingo/common/math/EmulatorRecords.h"

#include <cstdint>
#include <vector>

namespace MathDLL_QLV005::EmulatorProvider {

using BingoMath::EmulatorProvider::DataIndex;
using BingoMath::EmulatorProvider::JsonCardNumberSet;
using BingoMath::EmulatorProvider::JsonEmulatorData;
using BingoMath::EmulatorProvider::JsonExtraBallSet;
using BingoMath::EmulatorProvider::JsonFreeBallSet;
using BingoMath::EmulatorProvider::JsonNormalBallSet;
using BingoMath::EmulatorProvider::JsonWildBallSet;

// One level of a recorded battle: its draw-lots setting (1 to 3), the scores opened before the
// bet, and whether the card goes up a level.
struct JsonBonusLevelSet {
    int32_t DrawLotSettingID = 0;
    std::vector<int32_t> Socres;
    bool IsLevelUp = false;
};
// One card's battle, level 0 first.
using JsonBonusDataSet = BingoMath::EmulatorProvider::JsonBonusDataSetT<JsonBonusLevelSet>;

}  // namespace MathDLL_QLV005::EmulatorProvider
