#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/win/ExtendPayTableSetting.h"
#include "slot/games/Quibbert/FeatureRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {
class ReelProxy;
class SpinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

// The respin series of locked sevens: the base spin's record, the round in view, the lock states
// and the wheel's outcome.
class FeatureProxy : public IProxy {
public:
    using Grid = std::vector<std::vector<int32_t>>;
    static constexpr int32_t REELS = 3;
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t CELLS = REELS * ROWS;
    static constexpr int32_t NO_WIN = -1;
    static constexpr int32_t NO_WHEEL = -1;
    // Wheel segment values.
    static constexpr int32_t WHEEL_TO_M1 = 0;
    static constexpr int32_t WHEEL_TO_M2 = 1;
    static constexpr int32_t WHEEL_NO_CHANGE = 2;
    // The series' count groups: M1, M2, every seven and the wild.
    static constexpr int32_t GROUP_ALL_SEVENS = 2;

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;  // injected
    std::optional<ExtendPayTableSetting> extendPayTableSetting;
    std::optional<FreeGameExtendSetting> freeGameExtendSetting;
    std::optional<FeatureExtendGameResult> currentBaseExtendInfo;
    std::optional<FeatureExtendGameResult> currentFreeExtendInfo;
    bool isRespinComplete = true;
    int64_t respinAndBaseTotalWin = 0;
    // The lock state now and in the previous round; the wheel's recolouring writes into the first.
    std::optional<Grid> screenSymbolState;
    std::optional<Grid> lastRoundSymbolState;
    std::optional<Grid> finalRespinSymbol;
    bool hasLockThisRound = false;
    int32_t hasRespinTimes = 3;
    bool needRollWheel = false;
    int32_t nowCheckIdx = 0;
    int32_t changeSymbolID = 2;
    bool useDummyData = false;
    int32_t dummySpinTime = 0;
    int32_t dummyRespinTime = 5;

    bool baseHasExtendWin() const { return currentBaseExtendInfo && currentBaseExtendInfo->winSymbolIdx != NO_WIN; }
    bool baseFullSeven() const { return currentBaseExtendInfo && currentBaseExtendInfo->numberOfM1M2 == CELLS; }
    bool freeHasExtendWin() const { return currentFreeExtendInfo && currentFreeExtendInfo->winSymbolIdx != NO_WIN; }
    // The round's wheel layout; empty when the record names none the setting has.
    std::vector<int32_t> WheelInfo() const;
    int32_t WheelPos() const { return currentFreeExtendInfo ? currentFreeExtendInfo->bigWheelResultPos : 0; }
    int32_t fullWinSymbolId() const;

    void ResetData();
    void SetBaseExtendInfo(FeatureExtendGameResult record);
    void SetFreeExtendInfo(FeatureExtendGameResult record);
    void CheckRespinTimes();
    void CheckHasLockThisRound();
    static bool CheckNeedRollWheel(const Grid& symbolState);
    void SetBaseScreenSymbol();
    bool CheckNewLock7();
    void ResetNowCheckIdx() { nowCheckIdx = 0; }
    void SetDummyData() {}

    // The lock state of a cell; 0 for a cell the state does not have.
    static int32_t CellOf(const Grid* state, int32_t reel, int32_t row);
};

}  // namespace Korvane::Slot::Quibbert
