#pragma once

#include "bingo/common/math/udcCardResult.h"
#include "bingo/quenmoor/math/MathDefine.h"

namespace MathDLL_QLV003 {
// A Quenmoor card result holds sixteen extra-win entries.
using udcCardResult = BingoMath::udcCardResultT<16>;
}  // namespace MathDLL_QLV003
