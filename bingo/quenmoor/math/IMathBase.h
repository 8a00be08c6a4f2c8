#pragma once

#include "bingo/common/math/IMathBase.h"
#include "bingo/quenmoor/math/PatternBingoCard.h"
#include "bingo/quenmoor/math/SpinResultData.h"
#include "bingo/quenmoor/math/udcGameInfo.h"

namespace MathDLL_QLV003::Core {
using IMathBase = BingoMath::IMathBase<Data::SpinResultData>;
}  // namespace MathDLL_QLV003::Core
