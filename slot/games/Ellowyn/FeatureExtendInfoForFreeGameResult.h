#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot::Ellowyn {

// A free round's cascade and stage as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kLastStage = 4;

    int64_t extendPlayerWin = 0;  // not read
    int32_t currentStage = 0;     // 0 to kLastStage
    int32_t nextStageRound = 0;   // rounds collected so far for the next stage
    int32_t odds = 0;             // the stage's odds: 1, 2, 4, 8 or 16
    std::optional<std::vector<Protocol::FreeGameOneRoundResult>> freeGameOneRoundResultList;
    int64_t playerWin = 0;                                                         // not read
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> screenSymbol;  // not read
    std::optional<Protocol::WayGameResult> waysGameResult;                         // not read
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Ellowyn
