#pragma once

#include "slot/framework/protocol/SpinResponseRecords.h"
#include "slot/framework/winmodel/WinParseData.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// One win per ways result, in order, on every cell it marks with the symbol `screen` shows there
// ([reel][row]); the first cell of each win carries its amount.
WinParseData WaysWins(const Protocol::WayGameResult& result, const std::vector<std::vector<int32_t>>& screen);

}  // namespace Korvane::Slot
