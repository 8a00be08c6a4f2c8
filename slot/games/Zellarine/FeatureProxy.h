#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/games/Zellarine/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot::Zellarine {

// The locked wilds of the free round in view and what the archer show of the round needs: the
// cells that fall, their counts, the archer's row and whether the huge bird flies. Every record is
// checked to hold exactly REELS reels of ROWS rows of known lock values before it is taken, since
// the archer stands on the fifth reel by its fixed index.
class FeatureProxy : public IProxy {
public:
    using LockGrid = FeatureExtendInfoForFreeGameResult::LockGrid;

    static constexpr int32_t REELS = 5;
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t WILD_ID = 0;
    static constexpr int32_t ARCHER_ID = 2;
    static constexpr int32_t ARCHER_REEL = REELS - 1;
    // Lock values of a cell.
    static constexpr int32_t NOT_LOCKED = 0;
    static constexpr int32_t NEW_LOCK = 1;
    static constexpr int32_t HELD_LOCK = 2;
    static constexpr int32_t ENTRY_LOCK = -1;

    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;    // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected

    std::optional<FeatureExtendInfoForFreeGameResult> currentFreeExtendInfo;  // none outside the free game
    std::optional<FeatureExtendInfoForFreeGameResult> preFreeExtendInfo;      // kept, not read
    bool isFirstTimeEnterFreeGame = false;        // from the first free round's data until the entry show ends
    std::vector<engine::Vector2> waitForLockPos;  // (reel, row) of the wilds that fall next
    int32_t numberOfFristEnterGameLockedSymbol = 0;
    bool isFirstShoot = true;  // until the first archer show of a free game ends
    LockGrid lockPosition;     // the current record's lock grid; empty outside the free game
    int32_t numberOfNewLockedSymbol = 0;
    bool isHughBirdAnimation = false;  // the middle reels are covered
    bool showHugeBird = false;         // the huge bird has flown in this free game
    int32_t c2Pos = -1;                // the archer's row on the fifth reel for a shot, else -1

    // The record of a round as the server sent it, or none with the reason in `error`.
    static std::optional<FeatureExtendInfoForFreeGameResult> ReadRecord(const lobbyrecord::Json& extend,
                                                                        std::string& error);
    // A record of no locks and no shot, for a round whose own record cannot be read.
    static FeatureExtendInfoForFreeGameResult EmptyRecord();

    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record);
    void CountNumberOfNewLockedSymbol();
    void CalculateC2Position();
    void CheckHugeBirdAnimation();
    void SetLuckyWinWildPosition();
    void ResetProxy();

    // The lock value at a cell; 0 outside the grid or the free game.
    int32_t LockAt(int32_t reel, int32_t row) const;
    // Cells holding `value`, reel by reel and row by row.
    std::vector<engine::Vector2> CellsHolding(int32_t value) const;
    int32_t CountHolding(int32_t value) const { return static_cast<int32_t>(CellsHolding(value).size()); }
    int32_t totalLockCount() const;
    int32_t GetNewLockSymbolCount() const;
    bool IsNewLockWild() const { return currentFreeExtendInfo && currentFreeExtendInfo->isTriggerC2; }

private:
    int32_t ScreenSymbol(int32_t reel, int32_t row) const;
};

}  // namespace Korvane::Slot::Zellarine
