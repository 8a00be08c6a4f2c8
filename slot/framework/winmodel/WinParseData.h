#pragma once

#include "slot/framework/winmodel/WinInfo.h"

#include <vector>

namespace Korvane::Slot {

// The wins of the current result in display order.
struct WinParseData {
    std::vector<WinInfo> winInfos;
};

}  // namespace Korvane::Slot
