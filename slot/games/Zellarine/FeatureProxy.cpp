#include "slot/games/Zellarine/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <algorithm>

namespace Korvane::Slot::Zellarine {

namespace {

// A range test, which works because the four lock values run without a gap from -1 to 2.
bool KnownLock(int32_t value) { return value >= FeatureProxy::ENTRY_LOCK && value <= FeatureProxy::HELD_LOCK; }

// An empty grid or one short reel fails here, so code after the check can index by REELS and ROWS.
bool FitsScreen(const FeatureProxy::LockGrid& grid) {
    return grid.size() == static_cast<size_t>(FeatureProxy::REELS) &&
           std::all_of(grid.begin(), grid.end(), [](const std::vector<int32_t>& reel) {
               return reel.size() == static_cast<size_t>(FeatureProxy::ROWS) &&
                      std::all_of(reel.begin(), reel.end(), KnownLock);
           });
}

}  // namespace

std::optional<FeatureExtendInfoForFreeGameResult> FeatureProxy::ReadRecord(const lobbyrecord::Json& extend,
                                                                           std::string& error) {
    std::optional<FeatureExtendInfoForFreeGameResult> record =
        Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) return std::nullopt;
    // One bad cell rejects the whole record; nothing is trimmed or padded.
    if (!FitsScreen(record->lockWildPosition)) {
        error = "has a lockWildPosition that is not " + std::to_string(REELS) + " reels of " + std::to_string(ROWS) +
                " rows of lock values -1 to 2";
        return std::nullopt;
    }
    return record;
}

FeatureExtendInfoForFreeGameResult FeatureProxy::EmptyRecord() {
    FeatureExtendInfoForFreeGameResult record;
    // Five reels of three zeros, which would pass FitsScreen like a record from the server.
    record.lockWildPosition.assign(REELS, std::vector<int32_t>(ROWS, NOT_LOCKED));
    return record;
}

void FeatureProxy::SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record) {
    // Must run before currentFreeExtendInfo is overwritten. The first record of a free game has no
    // predecessor, so it serves as its own previous one.
    preFreeExtendInfo = currentFreeExtendInfo ? currentFreeExtendInfo : std::optional(record);
    currentFreeExtendInfo = record;
    lockPosition = record.lockWildPosition;
    // The steps from here on read lockPosition, and the archer's row also needs
    // currentFreeExtendInfo, so they follow both assignments.
    CountNumberOfNewLockedSymbol();
    CalculateC2Position();
    CheckHugeBirdAnimation();
    SetLuckyWinWildPosition();
}

int32_t FeatureProxy::LockAt(int32_t reel, int32_t row) const {
    if (reel < 0 || static_cast<size_t>(reel) >= lockPosition.size()) return NOT_LOCKED;
    const std::vector<int32_t>& cells = lockPosition[static_cast<size_t>(reel)];
    return row >= 0 && static_cast<size_t>(row) < cells.size() ? cells[static_cast<size_t>(row)] : NOT_LOCKED;
}

std::vector<engine::Vector2> FeatureProxy::CellsHolding(int32_t value) const {
    std::vector<engine::Vector2> cells;
    for (size_t reel = 0; reel < lockPosition.size(); ++reel)
        for (size_t row = 0; row < lockPosition[reel].size(); ++row)
            if (lockPosition[reel][row] == value) cells.emplace_back(static_cast<float>(reel), static_cast<float>(row));
    return cells;
}

// Gives -1 for a cell that is not there, which matches neither WILD_ID (0) nor ARCHER_ID (2).
int32_t FeatureProxy::ScreenSymbol(int32_t reel, int32_t row) const {
    if (!spinProxy || reel < 0 || static_cast<size_t>(reel) >= spinProxy->screenSymbol.size()) return -1;
    const std::vector<int32_t>& cells = spinProxy->screenSymbol[static_cast<size_t>(reel)];
    return row >= 0 && static_cast<size_t>(row) < cells.size() ? cells[static_cast<size_t>(row)] : -1;
}

void FeatureProxy::CountNumberOfNewLockedSymbol() { numberOfNewLockedSymbol = CountHolding(NEW_LOCK); }

void FeatureProxy::CalculateC2Position() {
    // Cleared first so that a round without a shot does not keep the last round's row. With
    // several archers on the reel the topmost one counts.
    c2Pos = -1;
    if (!currentFreeExtendInfo || !currentFreeExtendInfo->isTriggerC2) return;
    for (int32_t row = 0; row < ROWS; ++row)
        if (ScreenSymbol(ARCHER_REEL, row) == ARCHER_ID) {
            c2Pos = row;
            return;
        }
}

// Looks at the reels between the first and the last, so 1 to 3 of five. On entry each of their
// cells must hold -1; later any lock value will do, including a new one. An empty grid gives
// false.
void FeatureProxy::CheckHugeBirdAnimation() {
    const auto reels = static_cast<int32_t>(lockPosition.size());
    bool covered = reels > 2;
    for (int32_t reel = 1; reel < reels - 1; ++reel)
        for (int32_t value : lockPosition[static_cast<size_t>(reel)])
            covered = covered && (isFirstTimeEnterFreeGame ? value == ENTRY_LOCK : value != NOT_LOCKED);
    isHughBirdAnimation = covered;
}

void FeatureProxy::SetLuckyWinWildPosition() {
    LockGrid screen(lockPosition.size());
    for (size_t reel = 0; reel < lockPosition.size(); ++reel)
        for (size_t row = 0; row < lockPosition[reel].size(); ++row) {
            const int32_t lock = lockPosition[reel][row];
            const int32_t symbol = ScreenSymbol(static_cast<int32_t>(reel), static_cast<int32_t>(row));
            // New locks keep their reel symbol here, as their wilds have yet to fall. With symbol
            // 7 underneath, lock 2 or -1 gives 0 and lock 1 gives 7; an archer on the fifth reel
            // gives 0 whatever its lock.
            const bool archerOnFifth = static_cast<int32_t>(reel) == ARCHER_REEL && symbol == ARCHER_ID;
            screen[reel].push_back(lock == HELD_LOCK || lock == ENTRY_LOCK || archerOnFifth ? WILD_ID : symbol);
        }
    if (luckyWinProxy) luckyWinProxy->SetLuckyWinScreenSymbol(screen);
}

void FeatureProxy::ResetProxy() {
    lockPosition.clear();
    currentFreeExtendInfo.reset();
    preFreeExtendInfo.reset();
    isHughBirdAnimation = false;
    showHugeBird = false;
    isFirstShoot = true;
}

// Entry, new and held locks all count, unlike numberOfNewLockedSymbol, which takes the value 1
// alone.
int32_t FeatureProxy::totalLockCount() const {
    int32_t total = 0;
    for (const std::vector<int32_t>& reel : lockPosition)
        total +=
            static_cast<int32_t>(std::count_if(reel.begin(), reel.end(), [](int32_t v) { return v != NOT_LOCKED; }));
    return total;
}

// Wilds given on entry are marked -1, which the count of new locks passes over, so the entry show
// has a count of its own.
int32_t FeatureProxy::GetNewLockSymbolCount() const {
    return isFirstTimeEnterFreeGame ? numberOfFristEnterGameLockedSymbol : numberOfNewLockedSymbol;
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::FeatureProxy, "Korvane.Slot.Zellarine.FeatureProxy") {
    using Korvane::Slot::Zellarine::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("luckyWinProxy", &FeatureProxy::luckyWinProxy, {{"inject"}})
        .Field("gameStateProxy", &FeatureProxy::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &FeatureProxy::recoveryProxy, {{"inject"}});
}
