#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Glimmerak/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Glimmerak {

// The locked wilds of the free round in view, the round before it, and what moves between them.
// The moves read the fifth reel by its fixed index, so every record is checked to hold exactly
// REELS reels of ROWS rows before it is taken.
class FeatureProxy : public IProxy {
public:
    using WildGrid = FeatureExtendInfoForFreeGameResult::WildGrid;

    static constexpr int32_t REELS = 5;
    static constexpr int32_t ROWS = 4;
    static constexpr int32_t WILD_ID = 0;
    static constexpr int32_t SLOW_MOTION_SYMBOL_ID = 1;  // on the second reel it arms the third's slow motion
    static constexpr int32_t LOCK_SYMBOL_ID = 2;         // on the first reel it locks as a wild
    static constexpr int32_t LAST_REEL = REELS - 1;

    std::shared_ptr<SpinProxy> spinProxy;         // injected
    std::shared_ptr<RecoveryProxy> recoverProxy;  // injected

    std::optional<FeatureExtendInfoForFreeGameResult> currentFreeExtendInfo;  // none outside the free game
    std::optional<FeatureExtendInfoForFreeGameResult> preFreeExtendInfo;      // the wilds before this round's move
    std::vector<bool> roundLockPosition = std::vector<bool>(ROWS, false);     // the first reel's new wilds
    // [REELS + 1][ROWS]: column 0 lies left of the first reel, column c over reel c - 1; a set
    // cell moves one column to the right.
    WildGrid needShiftWild;

    // The record of a round as the server sent it, or none with the reason in `error`.
    static std::optional<FeatureExtendInfoForFreeGameResult> ReadRecord(const lobbyrecord::Json& extend,
                                                                        std::string& error);

    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& info);
    void SetRoundLockInfo();
    const WildGrid& SetNeedShiftWild();

    bool IsNewLockWild() const;
    bool HaveShiftWild() const;
    bool IsLocked(int32_t reel, int32_t row) const;
    int32_t GetReelLockCount(int32_t reelIndex) const;
    int32_t GetTotalLockWild() const;
    int32_t GetNewLockWildCount() const;
    // The loaded round's locked wilds; null outside the free game.
    const WildGrid* LockedWild() const;
    void ResetProxy();

private:
    // Free round `index` of the spin reply, read; none (logged) when it is missing or unreadable.
    std::optional<FeatureExtendInfoForFreeGameResult> FreeRoundRecord(int32_t index) const;
    int32_t ScreenSymbol(int32_t reel, int32_t row) const;
    void LogError(const std::string& message) const;
};

}  // namespace Korvane::Slot::Glimmerak
