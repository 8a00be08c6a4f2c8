#pragma once

#include "bingo/common/math/IMathBase.h"
#include "bingo/tovenar/math/PatternBingoCard.h"
#include "bingo/tovenar/math/SpinResultData.h"

namespace MathDLL_QLV002::Core {
using IMathBase = BingoMath::IMathBase<Data::SpinResultData, Data::PatternBingoCard>;
}  // namespace MathDLL_QLV002::Core
