#pragma once

#include "bingo/common/math/MathDefine.h"

namespace MathDLL_QLV005 {

using BingoMath::GameNowState;
using BingoMath::MathDefine;
using BingoMath::NextExtralType;

}  // namespace MathDLL_QLV005
