#pragma once

#include "bingo/tovenar/math/PatternID.h"

namespace RIZori::Tovenar {

// The model's pattern ids are the pay table's.
using EnumPatternID = MathDLL_QLV002::PatternID;

}  // namespace RIZori::Tovenar
