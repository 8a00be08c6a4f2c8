#pragma once

#include "bingo/common/math/EmulatorRecords.h"

#include <cstdint>

namespace MathDLL_QLV003::EmulatorProvider {

using BingoMath::EmulatorProvider::DataIndex;
using BingoMath::EmulatorProvider::JsonCardNumberSet;
using BingoMath::EmulatorProvider::JsonEmulatorData;
using BingoMath::EmulatorProvider::JsonExtraBallSet;
using BingoMath::EmulatorProvider::JsonFreeBallSet;
using BingoMath::EmulatorProvider::JsonNormalBallSet;
using BingoMath::EmulatorProvider::JsonWildBallSet;

// One card's bonus game: its 240 balls.
using JsonBonusDataSet = BingoMath::EmulatorProvider::JsonBonusDataSetT<int32_t>;

}  // namespace MathDLL_QLV003::EmulatorProvider
