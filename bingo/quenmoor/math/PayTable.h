#pragma once

#include "bingo/common/math/PayTable.h"
#include "bingo/quenmoor/math/PBPattern.h"
#include "bingo/quenmoor/math/PatternID.h"

namespace MathDLL_QLV003 {
using PayTable = BingoMath::PayTable;
}  // namespace MathDLL_QLV003
