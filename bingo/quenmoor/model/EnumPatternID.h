#pragma once

#include "bingo/quenmoor/math/PatternID.h"

namespace RIZori::Quenmoor {

// The model's pattern ids are the pay table's.
using EnumPatternID = MathDLL_QLV003::PatternID;

}  // namespace RIZori::Quenmoor
