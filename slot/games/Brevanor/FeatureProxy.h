#pragma once

#include "core/ILogger.h"
#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Brevanor/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot::Brevanor {

using FreeRecord = std::optional<FeatureExtendInfoForFreeGameResult>;

// The free round on the reels and the one before it, across stage changes, and the stages the
// base game's trigger granted.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    static constexpr int32_t kReels = 5;
    static constexpr int32_t kMostStages = 5;  // one sword per stage
    static constexpr int32_t kWildID = 12;
    static constexpr int32_t kStageScatterID = 13;  // plus the stages added

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;    // injected
    FreeRecord currentFreeExtendInfo;      // the round on the reels; none outside the free game
    FreeRecord previousFreeExtendInfo;     // the round before it
    int32_t enterFreeGameTotalStage = 0;   // granted by the last base-game trigger

    void SetRoundInfo(FreeRecord record);
    std::vector<bool> GetCurrentLockColumn() const;
    void ResetProxy();
    // The reels whose wild shows anew in this round, ascending: all locked ones in the first round
    // and whenever the first reel is locked (the block of wilds starts over there), else the
    // reels locked now and not before.
    std::vector<int32_t> GetNewLockIndexs() const;
    // Per reel: a line win of this round runs over a locked wild there, by the cell's place in its
    // win (a left-to-right line's i-th cell lies on reel i).
    std::vector<bool> WinContainsLockWilds() const;
    bool HasNextStage() const;
    int32_t AddStage() const;
    int32_t TotalState() const;
    int32_t CurrentStage() const;
    // The free spins of the stage after the current one.
    int32_t GetNewTotalRound() const;
    // Every win cell on a locked reel shows the wild.
    void ParseWildWinInfo() const;
    // The scatter symbol of the stages added so far.
    int32_t StageScatterID() const;

    // An extend info read as the record and checked: one lock per reel, stages within the five
    // swords; none, logged, otherwise. A free round's record is read so, on this model's logger,
    // once per reply (FreeRoundRecords).
    static FreeRecord ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger);
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override { return ReadRecord(extend, logger.get()); }

private:
    bool Locked(const FreeRecord& record, int32_t reel) const;
};

}  // namespace Korvane::Slot::Brevanor
