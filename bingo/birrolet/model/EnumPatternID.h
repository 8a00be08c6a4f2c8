#pragma once

#include "bingo/birrolet/math/PatternID.h"

namespace RIZori::Birrolet {

// The model's pattern ids are the pay table's.
using EnumPatternID = MathDLL_QLV004::PatternID;

}  // namespace RIZori::Birrolet
