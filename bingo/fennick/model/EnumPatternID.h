#pragma once

#include "bingo/fennick/math/PatternID.h"

namespace RIZori::Fennick {

// The model's pattern ids are the pay table's.
using EnumPatternID = MathDLL_QLV007::PatternID;

}  // namespace RIZori::Fennick
