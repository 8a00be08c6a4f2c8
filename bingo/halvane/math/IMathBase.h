#pragma once

#include "bingo/common/math/IMathBase.h"
#include "bingo/halvane/math/SpinResultData.h"

namespace MathDLL_QLV005::Core {
using IMathBase = BingoMath::IMathBase<Data::SpinResultData>;
}  // namespace MathDLL_QLV005::Core
