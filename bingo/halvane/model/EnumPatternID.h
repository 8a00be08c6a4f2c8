#pragma once

#include "bingo/halvane/math/PatternID.h"

namespace RIZori::Halvane {

// The model's pattern ids are the pay table's.
using EnumPatternID = MathDLL_QLV005::PatternID;

}  // namespace RIZori::Halvane
