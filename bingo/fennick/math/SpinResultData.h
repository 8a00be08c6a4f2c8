#pragma once

#include "bingo/common/math/SpinResultData.h"

namespace MathDLL_QLV007 {

// Fennick's play record: twelve cards, twenty extra-win entries per card result.
using SpinResultData = BingoMath::SpinResultDataT<20, 12>;
using udcCardResult = SpinResultData::CardResult;

}  // namespace MathDLL_QLV007
