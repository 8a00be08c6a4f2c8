/*
 * Holds the locked wilds of a free round and works out which ones move and which are new.
 * ReadRecord parses the server's record and checks its shape; SetCurrentRoundInfo then settles the
 * wilds before and after the move, and SetRoundLockInfo derives the shift grid and new locks from
 * them. The other methods index the grids on the strength of that shape check. After ResetProxy
 * the lock queries answer none or zero until the next record.
 */
#include "slot/games/Glimmerak/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <algorithm>

namespace Korvane::Slot::Glimmerak {

namespace {

bool FitsScreen(const FeatureProxy::WildGrid& grid) {
    // The reel count needs its own test, since all_of is true for an empty grid.
    return grid.size() == static_cast<size_t>(FeatureProxy::REELS) &&
           std::all_of(grid.begin(), grid.end(), [](const std::vector<bool>& reel) {
               return reel.size() == static_cast<size_t>(FeatureProxy::ROWS);
           });
}

int32_t CountSet(const std::vector<bool>& cells) {
    return static_cast<int32_t>(std::count(cells.begin(), cells.end(), true));
}

}  // namespace

std::optional<FeatureExtendInfoForFreeGameResult> FeatureProxy::ReadRecord(const lobbyrecord::Json& extend,
                                                                           std::string& error) {
    std::optional<FeatureExtendInfoForFreeGameResult> record =
        Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) return std::nullopt;
    const std::string shape = std::to_string(REELS) + " reels of " + std::to_string(ROWS) + " rows";
    if (!FitsScreen(record->wildPosition)) {
        error = "has a wildPosition that is not " + shape;
        return std::nullopt;
    }
    // A missing opening grid is normal and passes; one that is present must fit, because it later
    // replaces a wildPosition and is indexed in the same way.
    if (record->specialFeatureInitWildPosition && !FitsScreen(*record->specialFeatureInitWildPosition)) {
        error = "has a specialFeatureInitWildPosition that is not " + shape;
        return std::nullopt;
    }
    return record;
}

void FeatureProxy::LogError(const std::string& message) const {
    if (logger) logger->LogError(message);
}

std::optional<FeatureExtendInfoForFreeGameResult> FeatureProxy::FreeRoundRecord(int32_t index) const {
    const Protocol::FreeGameResult* free = spinProxy ? spinProxy->FreeResult() : nullptr;
    if (!free || !free->freeGameOneRoundResult || index < 0 ||
        static_cast<size_t>(index) >= free->freeGameOneRoundResult->size()) {
        // The index counts from 0 but the log counts from 1, so index 0 is reported as free round
        // 1.
        LogError("The spin reply has no free round " + std::to_string(index + 1) + " to start the wilds from");
        return std::nullopt;
    }
    std::string error;
    auto record =
        ReadRecord((*free->freeGameOneRoundResult)[static_cast<size_t>(index)].extendInfoForFreeGameResult, error);
    if (!record) LogError("Free round " + std::to_string(index + 1) + "'s extendInfo " + error);
    return record;
}

int32_t FeatureProxy::ScreenSymbol(int32_t reel, int32_t row) const {
    // -1 stands for a cell the screen does not have, so callers can compare the result without
    // checking bounds first.
    if (!spinProxy || reel < 0 || static_cast<size_t>(reel) >= spinProxy->screenSymbol.size()) return -1;
    const std::vector<int32_t>& cells = spinProxy->screenSymbol[static_cast<size_t>(reel)];
    return row >= 0 && static_cast<size_t>(row) < cells.size() ? cells[static_cast<size_t>(row)] : -1;
}

// Meant to run once per round: the record held from the last call becomes the state before the
// move, so a second call with the same info would shift from the wrong grid.
void FeatureProxy::SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& info) {
    // A replay entering the free game part-way starts from the round before, its new wilds locked.
    if (recoverProxy && recoverProxy->isRecoverySpin && recoverProxy->recoveryInfo.freeResultIndex - 1 >= 0) {
        // With freeResultIndex 3, the record at index 2 is loaded as the round before. If it
        // cannot be read, currentFreeExtendInfo is left empty and the fallback below applies.
        const int32_t before = recoverProxy->recoveryInfo.freeResultIndex - 1;
        currentFreeExtendInfo = FreeRoundRecord(before);
        // A loaded record implies that spinProxy is set, because FreeRoundRecord returns nothing
        // without it.
        const Protocol::FreeGameResult* free = currentFreeExtendInfo ? spinProxy->FreeResult() : nullptr;
        if (currentFreeExtendInfo && free) {
            const auto& screen = (*free->freeGameOneRoundResult)[static_cast<size_t>(before)].screenSymbol;
            const auto* firstReel = screen && !screen->empty() && (*screen)[0] ? &*(*screen)[0] : nullptr;
            // The round before lists its wilds without those that landed in it, so they are added
            // from its first reel. A missing screen or reel leaves firstReel null and the loop
            // does not run.
            for (int32_t row = 0; firstReel && row < ROWS && static_cast<size_t>(row) < firstReel->size(); ++row)
                if ((*firstReel)[static_cast<size_t>(row)] == LOCK_SYMBOL_ID)
                    currentFreeExtendInfo->wildPosition[0][static_cast<size_t>(row)] = true;
        }
    }
    // This must read the old current record before it is overwritten below. With no round before,
    // the new record serves as its own starting point.
    preFreeExtendInfo = currentFreeExtendInfo ? currentFreeExtendInfo : std::optional(info);
    if (info.specialFeatureInitWildPosition) {
        std::optional<FeatureExtendInfoForFreeGameResult> opening = FreeRoundRecord(0);
        preFreeExtendInfo = opening ? *opening : info;
        // Opening wilds take precedence over whatever the round before left; the shift grid is
        // then built from them.
        preFreeExtendInfo->wildPosition = *info.specialFeatureInitWildPosition;
    }
    currentFreeExtendInfo = info;
    SetRoundLockInfo();
}

void FeatureProxy::SetRoundLockInfo() {
    // The shift grid comes first because it still needs roundLockPosition from the last round; the
    // loop below then overwrites it with this round's new locks.
    SetNeedShiftWild();
    // Only the first reel can gain new wilds, and a cell already locked there is left out so that
    // it is not counted twice.
    for (int32_t row = 0; row < ROWS; ++row)
        roundLockPosition[static_cast<size_t>(row)] = ScreenSymbol(0, row) == LOCK_SYMBOL_ID && !IsLocked(0, row);
}

const FeatureProxy::WildGrid& FeatureProxy::SetNeedShiftWild() {
    // The grid has one column more than the screen: column c holds wilds moving on to reel c, from
    // reel c - 1. A wild on reel 1 goes in column 2; one on the last reel goes both in the final
    // column, on its way out, and in column 0.
    needShiftWild.assign(REELS + 1, std::vector<bool>(ROWS, false));
    if (!preFreeExtendInfo) return needShiftWild;
    const WildGrid& before = preFreeExtendInfo->wildPosition;
    for (size_t row = 0; row < static_cast<size_t>(ROWS); ++row) {
        // The fifth reel's wilds come back in from the left.
        needShiftWild[0][row] = before[LAST_REEL][row];
        // New locks from the last round are missing from its wildPosition, so they are merged in
        // here to move along with the rest.
        needShiftWild[1][row] = roundLockPosition[row] || before[0][row];
        for (size_t column = 2; column <= static_cast<size_t>(REELS); ++column)
            needShiftWild[column][row] = before[column - 1][row];
    }
    return needShiftWild;
}

bool FeatureProxy::IsNewLockWild() const { return GetNewLockWildCount() > 0; }

bool FeatureProxy::HaveShiftWild() const {
    // An empty grid, as after ResetProxy, has nothing to move and gives false.
    return std::any_of(needShiftWild.begin(), needShiftWild.end(),
                       [](const std::vector<bool>& column) { return CountSet(column) > 0; });
}

bool FeatureProxy::IsLocked(int32_t reel, int32_t row) const {
    // Without a record, or outside the screen, a cell counts as unlocked.
    return currentFreeExtendInfo && reel >= 0 && reel < REELS && row >= 0 && row < ROWS &&
           currentFreeExtendInfo->wildPosition[static_cast<size_t>(reel)][static_cast<size_t>(row)];
}

int32_t FeatureProxy::GetReelLockCount(int32_t reelIndex) const {
    if (!currentFreeExtendInfo || reelIndex < 0 || reelIndex >= REELS) return 0;
    return CountSet(currentFreeExtendInfo->wildPosition[static_cast<size_t>(reelIndex)]);
}

int32_t FeatureProxy::GetTotalLockWild() const {
    int32_t total = 0;
    // Wilds new in this round are left out; GetNewLockWildCount gives those.
    for (int32_t reel = 0; reel < REELS; ++reel) total += GetReelLockCount(reel);
    return total;
}

int32_t FeatureProxy::GetNewLockWildCount() const { return CountSet(roundLockPosition); }

const FeatureProxy::WildGrid* FeatureProxy::LockedWild() const {
    // Points into the model's own record, so callers must not keep it past ResetProxy or the next
    // round's record.
    return currentFreeExtendInfo ? &currentFreeExtendInfo->wildPosition : nullptr;
}

void FeatureProxy::ResetProxy() {
    currentFreeExtendInfo.reset();
    preFreeExtendInfo.reset();
    // This list keeps its ROWS cells because SetNeedShiftWild indexes it before it is refilled;
    // needShiftWild can be emptied, as it is rebuilt every round.
    roundLockPosition.assign(ROWS, false);
    needShiftWild.clear();
}

}  // namespace Korvane::Slot::Glimmerak

// Both proxies are checked for null before use: without recoverProxy a round is treated as no
// replay, and without spinProxy the screen has no symbols.
ENGINE_TYPE(Korvane::Slot::Glimmerak::FeatureProxy, "Korvane.Slot.Glimmerak.FeatureProxy") {
    using Korvane::Slot::Glimmerak::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("recoverProxy", &FeatureProxy::recoverProxy, {{"inject"}});
}
