#pragma once

#include "slot/framework/models/FreeRoundRecordProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Ferrowen/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Ferrowen {

using FreeRecord = FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult>::FreeRecord;

// The free round's reel locks and strip cut, what is derived from them for the lock, added-symbol
// and firework views, and the column the added-symbol overlay starts from.
class FeatureProxy : public FreeRoundRecordProxy<FeatureExtendInfoForFreeGameResult> {
public:
    using Grid = SpinProxy::Grid;
    using Record = FeatureExtendInfoForFreeGameResult;
    static constexpr int32_t kM1 = 2;  // the game's wild, pushed into the open reels
    // The last free round index (from 0) that gets added symbols.
    static constexpr int32_t kLastAddingRound = 15;

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;  // injected
    Record currentInfo;
    int32_t previousLockReelCount = 0;
    int32_t currentLockReelCount = 0;
    bool isAllLock = false;
    int32_t reelIndex = 0;
    int32_t fireworkIndex = 0;
    int32_t finalFireworkIndex = 0;
    int32_t firstRoundChangeNum = 0;
    std::optional<Grid> ShowSymbols;

    std::vector<bool> lockColumn() const;
    std::vector<bool> lockedColumn() const;
    std::vector<bool> newLockColumn() const;
    std::vector<bool> lockBeforeRolling() const;
    std::vector<bool> needAddSymbolColumn() const;
    bool hasNewLockColumn() const;
    int32_t finalNewLockColumn() const;
    bool isFirstLockAllReel() const;
    bool isFirstLockOverThreeReel() const;
    bool NeedShowAddSymbol() const;
    int32_t reelLengthChangeNum() const { return currentInfo.reelLengthChangeNum; }
    Grid afterAddSymbolScreenSymbols() const;

    // Takes the round's record; the second free-game music is due when it returns true.
    bool SetCurrentRoundInfo(const Record& freeExtendInfo);
    void SetScreenSymbol(const Grid& symbols) { ShowSymbols = symbols; }
    void OnReelMoveComplete(int32_t index);
    void OnFireWorkReachTarget(int32_t index);
    void ResetProxy();

    // None when the record does not read.
    FreeRecord ReadRecord(const lobbyrecord::Json& extend) const override;
    // The record the round plays: a missing one, a lock column that is not one known value per
    // reel, or a cut the round's strips cannot take is logged and played as open reels or no cut.
    Record Checked(const FreeRecord& record) const;

private:
    template <class Test>
    std::vector<bool> Columns(Test&& test) const;
    size_t Reels() const;
};

}  // namespace Korvane::Slot::Ferrowen
