#pragma once

#include "bingo/common/math/IRngGenerator.h"

namespace MathDLL_QLV003::Rng {
using IRngGenerator = BingoMath::IRngGenerator;
}  // namespace MathDLL_QLV003::Rng
