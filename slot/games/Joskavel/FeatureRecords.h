#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot::Joskavel {

// A free round's face change as the server sends it in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kNoMask = -1;

    bool isFaceChangeFlag = false;
    // [reel][row]: kNoMask, or the symbol the mask in that cell turns into.
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> modifyData;
    std::optional<Protocol::WayGameResult> waysGameResult;  // the changed screen's; its win the change adds
    int32_t specialFeatureIndex = 0;                        // not read

    // A copy as the model keeps it: the index is not carried.
    FeatureExtendInfoForFreeGameResult Kept() const {
        FeatureExtendInfoForFreeGameResult kept = *this;
        kept.specialFeatureIndex = 0;
        return kept;
    }
    // The change's win: the changed result's, 0 without one.
    int64_t ChangeWin() const { return waysGameResult ? waysGameResult->playerWin : 0; }
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

// The bonus wheel of a base round, from the spin's bonus result.
struct BonusGameResult_Joskavel {
    int64_t bonusGameTotalWin = 0;
    int32_t odds = 0;  // the multiple of the total bet the wheel stops on
    std::optional<std::vector<int32_t>> reelData;
};
LOBBY_RECORD_DECL(BonusGameResult_Joskavel)

}  // namespace Korvane::Slot::Joskavel
