#pragma once

#include "bingo/common/math/Utility.h"
#include "bingo/quenmoor/math/PBBall.h"

namespace MathDLL_QLV003 {
using Utility = BingoMath::Utility;
}  // namespace MathDLL_QLV003
