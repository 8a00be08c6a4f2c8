#pragma once

#include "bingo/common/math/SpinResultData.h"
#include "bingo/common/math/udcGameInfo.h"
#include "bingo/halvane/math/MathDefine.h"

namespace MathDLL_QLV005 {
// A Halvane card result holds 21 extra-win entries, one per pattern.
using udcCardResult = BingoMath::udcCardResultT<21>;
}  // namespace MathDLL_QLV005

namespace MathDLL_QLV005::Data {
using SpinResultData = BingoMath::SpinResultDataT<21>;
using udcGameInfo = BingoMath::udcGameInfo;
}  // namespace MathDLL_QLV005::Data
