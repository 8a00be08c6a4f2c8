#pragma once

#include "bingo/common/math/PBPattern.h"

namespace MathDLL_QLV003 {
using PBPattern = BingoMath::PBPattern;
}  // namespace MathDLL_QLV003
