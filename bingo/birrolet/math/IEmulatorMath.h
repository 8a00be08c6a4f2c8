#pragma once

#include "bingo/common/math/IEmulatorMath.h"

namespace MathDLL_QLV004::Core {

using ChangeCardNumbersArgs = BingoMath::ChangeCardNumbersArgs;

// A Birrolet replay records a card's bonus game as its 280 balls, eight rounds of 35.
using IEmulatorMath = BingoMath::IEmulatorMathT<int32_t>;

}  // namespace MathDLL_QLV004::Core
