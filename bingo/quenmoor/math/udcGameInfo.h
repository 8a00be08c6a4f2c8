#pragma once

#include "bingo/common/math/udcGameInfo.h"
#include "bingo/quenmoor/math/MathDefine.h"

namespace MathDLL_QLV003::Data {
using udcGameInfo = BingoMath::udcGameInfo;
}  // namespace MathDLL_QLV003::Data
