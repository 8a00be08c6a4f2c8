#pragma once

#include "bingo/common/math/SeededRng.h"
#include "bingo/quenmoor/math/IRngGenerator.h"

namespace MathDLL_QLV003::Rng {
using SeededRng = BingoMath::SeededRng;
}  // namespace MathDLL_QLV003::Rng
