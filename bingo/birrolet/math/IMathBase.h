#pragma once

#include "bingo/birrolet/math/SpinResultData.h"
#include "bingo/common/math/IMathBase.h"

namespace MathDLL_QLV004::Core {
using IMathBase = BingoMath::IMathBase<Data::SpinResultData>;
}  // namespace MathDLL_QLV004::Core
