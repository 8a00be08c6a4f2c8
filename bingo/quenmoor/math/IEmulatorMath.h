#pragma once

#include "bingo/common/math/IEmulatorMath.h"

#include <cstdint>

namespace MathDLL_QLV003::Core {

using ChangeCardNumbersArgs = BingoMath::ChangeCardNumbersArgs;

// A Quenmoor replay records a card's bonus game as its balls.
using IEmulatorMath = BingoMath::IEmulatorMathT<int32_t>;

}  // namespace MathDLL_QLV003::Core
