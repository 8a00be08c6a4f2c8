#pragma once

#include "bingo/common/math/BzRng.h"
#include "bingo/quenmoor/math/IRngGenerator.h"

namespace MathDLL_QLV003::Rng {
using BzRng = BingoMath::BzRng;
}  // namespace MathDLL_QLV003::Rng
