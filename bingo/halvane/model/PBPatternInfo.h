#pragma once

#include "bingo/base/PBPatternInfo.h"

namespace RIZori::Halvane {

// Halvane's patterns are numbered 0 to 21.
using PBPatternInfo = PBPatternInfoOf<21>;

}  // namespace RIZori::Halvane
