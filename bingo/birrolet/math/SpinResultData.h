#pragma once

#include "bingo/birrolet/math/MathDefine.h"
#include "bingo/common/math/SpinResultData.h"
#include "bingo/common/math/udcGameInfo.h"

namespace MathDLL_QLV004 {
// A Birrolet card result holds 21 extra-win entries, one per pattern.
using udcCardResult = BingoMath::udcCardResultT<21>;
}  // namespace MathDLL_QLV004

namespace MathDLL_QLV004::Data {
using SpinResultData = BingoMath::SpinResultDataT<21>;
using udcGameInfo = BingoMath::udcGameInfo;
}  // namespace MathDLL_QLV004::Data
