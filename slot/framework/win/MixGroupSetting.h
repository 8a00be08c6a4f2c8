#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// One mixed group of the init reply's base game: any `count` of its symbols in a win pay as one,
// `payTable` holding the multiple for each count.
struct MixGroupSetting {
    int32_t count = 0;
    std::vector<int32_t> symbol;
    std::vector<int32_t> payTable;
};
LOBBY_RECORD_DECL(MixGroupSetting)

}  // namespace Korvane::Slot
