#pragma once

#include "bingo/common/math/PBBall.h"

namespace MathDLL_QLV003 {
using PBBall = BingoMath::PBBall;
}  // namespace MathDLL_QLV003
