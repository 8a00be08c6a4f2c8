#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// A count pay table from the init reply's base extend setting: the multiples by count the help
// pages show, and the symbol ids each count group counts.
struct ExtendPayTableSetting {
    std::vector<std::vector<int32_t>> countPayTableMultiple;
    std::vector<std::vector<int32_t>> countSymboId;
};
LOBBY_RECORD_DECL(ExtendPayTableSetting)

}  // namespace Korvane::Slot
