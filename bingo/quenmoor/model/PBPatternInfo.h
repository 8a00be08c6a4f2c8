#pragma once

#include "bingo/base/PBPatternInfo.h"

namespace RIZori::Quenmoor {

// Quenmoor's patterns are numbered 0 to 16.
using PBPatternInfo = PBPatternInfoOf<16>;

}  // namespace RIZori::Quenmoor
