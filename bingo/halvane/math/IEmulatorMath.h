#pragma once

#include "bingo/common/math/IEmulatorMath.h"
#include "bingo/halvane/math/EmulatorRecords.h"

namespace MathDLL_QLV005::Core {

using ChangeCardNumbersArgs = BingoMath::ChangeCardNumbersArgs;

// A Halvane replay records a card's bonus game as its battle levels.
using IEmulatorMath = BingoMath::IEmulatorMathT<EmulatorProvider::JsonBonusLevelSet>;

}  // namespace MathDLL_QLV005::Core
