#pragma once

#include "bingo/common/math/SpinResultData.h"
#include "bingo/common/math/udcGameInfo.h"

namespace MathDLL_QLV009 {
// A Mirazel card result holds 17 extra-win entries: 0 the multiplier extra, 1 the jackpot extra.
using udcCardResult = BingoMath::udcCardResultT<17>;
}  // namespace MathDLL_QLV009

namespace MathDLL_QLV009::Data {
// The play record of Mirazel's twenty cards.
using SpinResultData = BingoMath::SpinResultDataT<17, 20>;
using udcGameInfo = BingoMath::udcGameInfo;
}  // namespace MathDLL_QLV009::Data
