#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot::Ellowyn {

// A base round's cascade as the server sends it in the round's extend info: element k of the
// list is the screen after the (k + 1)-th clearing.
struct FeatureExtendInfoForBaseGameResult {
    int64_t extendPlayerWin = 0;  // not read
    std::optional<std::vector<Protocol::BaseGameResult>> baseGameResultList;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> screenSymbol;  // not read
    int64_t baseGameTotalWin = 0;                                                  // not read
    std::optional<Protocol::WayGameResult> waysGameResult;                         // not read
};
LOBBY_RECORD_DECL(FeatureExtendInfoForBaseGameResult)

}  // namespace Korvane::Slot::Ellowyn
