#pragma once

#include "bingo/common/math/SpinResultData.h"
#include "bingo/common/math/udcGameInfo.h"

namespace MathDLL_QLV002::Data {
// Sixteen extra-win entries per card result (0: the multiplier win, 1: the blackout bonus) over a
// set of twenty cards.
using SpinResultData = BingoMath::SpinResultDataT<16, 20>;
using udcCardResult = SpinResultData::CardResult;
using udcGameInfo = BingoMath::udcGameInfo;
}  // namespace MathDLL_QLV002::Data
