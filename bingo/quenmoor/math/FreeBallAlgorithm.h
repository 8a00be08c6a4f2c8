#pragma once

#include "bingo/common/math/FreeBallAlgorithm.h"
#include "bingo/quenmoor/math/SpinResultData.h"

namespace MathDLL_QLV003 {
using FreeBallAlgorithm = BingoMath::FreeBallAlgorithm<Data::SpinResultData>;
}  // namespace MathDLL_QLV003
