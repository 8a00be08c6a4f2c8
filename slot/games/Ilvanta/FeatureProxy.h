#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/games/Ilvanta/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <optional>

namespace Korvane::Slot::Ilvanta {

// The locks of the free round in view. The server keeps the lock history; each round's record
// says it all, so nothing here outlives the round.
class FeatureProxy : public IProxy {
public:
    static constexpr int32_t ALREADY_EXPAND_WILD = 2;
    static constexpr int32_t WILL_EXPAND_WILD = 1;

    std::optional<FeatureExtendInfoForFreeGameResult> freeExtendInfo;  // none outside a free round
    int32_t expandIndex = 0;                                           // the reel whose expansion is being announced

    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record) { freeExtendInfo = record; }
    void ResetProxy();

    // The reel's lock value; 0 without a record.
    int32_t LockOf(int32_t reel) const;
    // The reels whose lock value is `value`, or (with none) every locked reel.
    int32_t CountLocks(std::optional<int32_t> value = std::nullopt) const;
};

}  // namespace Korvane::Slot::Ilvanta
