#pragma once

#include "bingo/common/math/SpinResultData.h"
#include "bingo/quenmoor/math/udcCardResult.h"

namespace MathDLL_QLV003::Data {
using ExactPrice = BingoMath::ExactPrice;
using SpinResultData = BingoMath::SpinResultDataT<16>;
}  // namespace MathDLL_QLV003::Data
