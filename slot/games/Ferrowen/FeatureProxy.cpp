/*
 * Keeps the current free round's record and answers the lock questions of the feature's views and
 * commands from it. A reply's record is read by ReadRecord, made playable by Checked and stored by
 * SetCurrentRoundInfo, which also moves the lock counts on by one round. The column queries work
 * from currentInfo each time, while the counts and isAllLock change only when a record is stored
 * or the proxy is reset.
 */
#include "slot/games/Ferrowen/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/reels/FreeStripCut.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

#include <algorithm>

namespace Korvane::Slot::Ferrowen {

template <class Test>
std::vector<bool> FeatureProxy::Columns(Test&& test) const {
    // One entry per lockColumn value, so the result is empty until a record with locks is stored.
    // For values 0, 1, 2, 3, lockedColumn gives false, false, true, true.
    std::vector<bool> columns;
    columns.reserve(currentInfo.lockColumn.size());
    for (int32_t value : currentInfo.lockColumn) columns.push_back(test(value));
    return columns;
}

size_t FeatureProxy::Reels() const { return spinProxy ? spinProxy->screenSymbol.size() : 0; }

std::vector<bool> FeatureProxy::lockColumn() const {
    return Columns([](int32_t v) { return v != Record::kOpen; });
}

std::vector<bool> FeatureProxy::lockedColumn() const {
    return Columns([](int32_t v) { return v == Record::kLockedEarlier || v == Record::kLocksBeforeRolling; });
}

std::vector<bool> FeatureProxy::newLockColumn() const {
    return Columns([](int32_t v) { return v == Record::kLocksNow; });
}

std::vector<bool> FeatureProxy::lockBeforeRolling() const {
    return Columns([](int32_t v) { return v == Record::kLocksBeforeRolling; });
}

std::vector<bool> FeatureProxy::needAddSymbolColumn() const {
    // The exact opposite of lockedColumn: a reel that locks in this round (1) still gets added
    // symbols.
    return Columns([](int32_t v) { return v != Record::kLockedEarlier && v != Record::kLocksBeforeRolling; });
}

bool FeatureProxy::hasNewLockColumn() const {
    const auto& column = currentInfo.lockColumn;
    return std::find(column.begin(), column.end(), Record::kLocksNow) != column.end();
}

int32_t FeatureProxy::finalNewLockColumn() const {
    // Stays -1 when no reel locks in this round; for 1, 2, 1, 0 the result is 2.
    int32_t last = -1;
    for (size_t reel = 0; reel < currentInfo.lockColumn.size(); ++reel)
        if (currentInfo.lockColumn[reel] == Record::kLocksNow) last = static_cast<int32_t>(reel);
    return last;
}

bool FeatureProxy::isFirstLockAllReel() const {
    const auto& column = currentInfo.lockColumn;
    // 2, 2, 1 passes; 2, 2, 2 does not, since nothing locks in that round. The second test also
    // turns an empty column away.
    return std::find(column.begin(), column.end(), Record::kOpen) == column.end() && hasNewLockColumn();
}

bool FeatureProxy::isFirstLockOverThreeReel() const {
    // Repeats SetCurrentRoundInfo's result from the stored counts, so it can be asked until the
    // next record is stored.
    return currentLockReelCount > 2 && currentLockReelCount != previousLockReelCount && previousLockReelCount < 3;
}

bool FeatureProxy::NeedShowAddSymbol() const {
    // Index 15 still gets added symbols and index 16 does not, whatever the locks are.
    if (spinProxy && spinProxy->freeResultIndex() > kLastAddingRound) return false;
    const std::vector<bool> need = needAddSymbolColumn();
    return std::find(need.begin(), need.end(), true) != need.end();
}

FeatureProxy::Grid FeatureProxy::afterAddSymbolScreenSymbols() const {
    Grid after;
    if (!spinProxy) return after;
    after.resize(spinProxy->screenSymbol.size());
    for (size_t reel = 0; reel < after.size(); ++reel) {
        const size_t rows = spinProxy->screenSymbol[reel].size();
        // Starts as all wilds, so rows 0 and 1 stay wild, as does a row with no overlay entry.
        // With old rows 5, 6, 7 the overlay column is 2, 5, 6, 7 and the result is 2, 2, 5.
        after[reel].assign(rows, kM1);
        const std::vector<int32_t>* shown = ShowSymbols && reel < ShowSymbols->size() ? &(*ShowSymbols)[reel] : nullptr;
        // Row r of two or more is the old row r - 2, entry r - 1 of the overlay column.
        for (size_t row = 2; row < rows; ++row)
            if (shown && row - 1 < shown->size()) after[reel][row] = (*shown)[row - 1];
    }
    return after;
}

bool FeatureProxy::SetCurrentRoundInfo(const Record& freeExtendInfo) {
    currentInfo = freeExtendInfo;
    const std::vector<bool> need = needAddSymbolColumn();
    // Ends on the last reel that gets symbols: locks 2, 0, 1, 2 give 2. With no such reel the
    // earlier index stays.
    for (size_t reel = 0; reel < need.size(); ++reel)
        if (need[reel]) finalFireworkIndex = static_cast<int32_t>(reel);
    if (spinProxy && spinProxy->roundInfo && spinProxy->roundInfo->roundNumber == 1) {
        firstRoundChangeNum = currentInfo.reelLengthChangeNum;
    } else if (spinProxy) {
        // A free game left in play comes back past its first round, whose cut the reply still holds.
        if (const FreeRecord first = FirstRoundRecord(*spinProxy))
            firstRoundChangeNum = Checked(first).reelLengthChangeNum;
    }
    // Has to come before the recount, or the two counts would always be equal and no crossing
    // would be seen.
    previousLockReelCount = currentLockReelCount;
    const auto& column = currentInfo.lockColumn;
    // Counts value 2 alone, so a reel that locks now or before rolling is not in the count for
    // this round.
    currentLockReelCount = static_cast<int32_t>(std::count(column.begin(), column.end(), Record::kLockedEarlier));
    isAllLock = !column.empty() && currentLockReelCount == static_cast<int32_t>(column.size());
    // True on the step from at most two locked reels to three or more: 2 to 3 or 1 to 4, but not 3
    // to 4.
    return previousLockReelCount <= 2 && currentLockReelCount >= 3 && previousLockReelCount != currentLockReelCount;
}

void FeatureProxy::OnReelMoveComplete(int32_t index) {
    // Set before the broadcast, because the message has no index and listeners read it from here.
    reelIndex = index;
    if (listener) listener->Broadcast(FeatureEvent::ON_REEL_MOVE_REACH_TARGET);
}

void FeatureProxy::OnFireWorkReachTarget(int32_t index) {
    fireworkIndex = index;
    if (listener) listener->Broadcast(FeatureEvent::ON_REEL_FIREWORK_REACH_TARGET);
}

void FeatureProxy::ResetProxy() {
    // Makes FeatureScreenSymbolCmd take its next columns from the strips again. The zeroed counts
    // let the next free game cross three locked reels anew.
    ShowSymbols.reset();
    currentLockReelCount = 0;
    previousLockReelCount = 0;
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend) const {
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<Record>(extend, error);
    if (!record && logger) logger->LogError("The round's extendInfo " + error);
    return record;
}

FeatureProxy::Record FeatureProxy::Checked(const FreeRecord& record) const {
    // A missing record becomes a default one, whose empty column fails the size test below and
    // turns into open reels.
    Record checked = record.value_or(Record());
    const size_t reels = Reels();
    bool known = checked.lockColumn.size() == reels;
    for (int32_t value : checked.lockColumn)
        known = known && value >= Record::kOpen && value <= Record::kLocksBeforeRolling;
    if (!known) {
        // One bad value opens every reel, not just its own. A missing record is not logged here.
        if (record && logger)
            logger->LogError("The round's lockColumn is not one of 0 to 3 for each of " + std::to_string(reels) +
                             " reels; every reel plays open");
        checked.lockColumn.assign(reels, Record::kOpen);
    }
    if (spinProxy) {
        // Checked apart from the locks, so a refused cut leaves a good lock column in place.
        const std::string error = FreeStripCut().CheckCut(spinProxy->strips, checked.reelLengthChangeNum);
        if (!error.empty()) {
            if (logger) logger->LogError("The round's reelLengthChangeNum is refused: " + error + "; no cut");
            checked.reelLengthChangeNum = 0;
        }
    }
    return checked;
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FeatureProxy, "Korvane.Slot.Ferrowen.FeatureProxy") {
    using Korvane::Slot::Ferrowen::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("reelProxy", &FeatureProxy::reelProxy, {{"inject"}});
}
