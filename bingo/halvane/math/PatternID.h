#pragma once

#include "bingo/common/math/PatternID21.h"

namespace MathDLL_QLV005 {
using PatternID = BingoMath::PatternID21;
}  // namespace MathDLL_QLV005
