#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Quastel {

// A free spin's collection as the server sends it in the spin's extend info.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kPlain = 0;
    static constexpr int32_t kGoldNow = 1;      // its door fills in this spin
    static constexpr int32_t kGoldEarlier = 2;  // gold since an earlier spin

    int64_t extendPlayerWin = 0;         // not read
    int32_t specialFeatureIndex = 0;     // not read
    int32_t featureSymbolCount = 0;      // balls collected up to and including this spin
    int32_t addFeatureSymbolCount = 0;   // balls this spin collected
    std::vector<int32_t> mSymbolToWild;  // per M symbol (id index + 3)
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Quastel
