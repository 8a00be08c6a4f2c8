/*
 * Holds the state of a respin series and derives from each record what the round has to show.
 * SetBaseExtendInfo starts the lock grids, and each SetFreeExtendInfo shifts the current grid to
 * the previous one before working out the respins left, the wheel's outcome and whether a lock
 * changed. SetBaseScreenSymbol finally lays the locks over the spin's screen. Grids are indexed by
 * reel first, then row.
 */
#include "slot/games/Quibbert/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"

namespace Korvane::Slot::Quibbert {

// A missing grid, reel or row reads as 0, the same as an unlocked cell, so callers can compare
// grids of different sizes without checking bounds.
int32_t FeatureProxy::CellOf(const Grid* state, int32_t reel, int32_t row) {
    if (!state || reel < 0 || row < 0 || static_cast<size_t>(reel) >= state->size()) return 0;
    const auto& column = (*state)[static_cast<size_t>(reel)];
    return static_cast<size_t>(row) < column.size() ? column[static_cast<size_t>(row)] : 0;
}

std::vector<int32_t> FeatureProxy::WheelInfo() const {
    if (!currentFreeExtendInfo || !freeGameExtendSetting) return {};
    const int32_t layout = currentFreeExtendInfo->bigWheelInfo;
    const auto& layouts = freeGameExtendSetting->bigWheelPos;
    // NO_WHEEL is -1 and so ends here too, giving an empty layout.
    if (layout < 0 || static_cast<size_t>(layout) >= layouts.size()) return {};
    return layouts[static_cast<size_t>(layout)];
}

int32_t FeatureProxy::fullWinSymbolId() const {
    // A free record takes precedence over the base one, so the base result is judged only while no
    // free record is set.
    if (currentFreeExtendInfo) {
        if (currentFreeExtendInfo->winSymbolCount != CELLS || currentFreeExtendInfo->winSymbolIdx < 0) return NO_WIN;
        // Index 0 gives 1, 1 gives 2 and 2 wraps round to 0.
        return (currentFreeExtendInfo->winSymbolIdx + 1) % 3;
    }
    if (!currentBaseExtendInfo) return NO_WIN;
    const int32_t group = currentBaseExtendInfo->winSymbolIdx;
    if (group < 2 || currentBaseExtendInfo->winSymbolCount != CELLS) return NO_WIN;
    // Groups above 9 are returned as the symbol id themselves; 2 to 9 are looked up in the pay
    // table, where the first id of the group stands for it.
    if (group > 9) return group;
    // A group the pay table does not have shows no full win.
    if (!extendPayTableSetting || static_cast<size_t>(group) >= extendPayTableSetting->countSymboId.size() ||
        extendPayTableSetting->countSymboId[static_cast<size_t>(group)].empty())
        return NO_WIN;
    return extendPayTableSetting->countSymboId[static_cast<size_t>(group)].front();
}

// The lock grids, the respin count and changeSymbolID keep their values; the next records
// overwrite them.
void FeatureProxy::ResetData() {
    currentBaseExtendInfo.reset();
    currentFreeExtendInfo.reset();
    isRespinComplete = true;
    needRollWheel = false;
}

void FeatureProxy::SetBaseExtendInfo(FeatureExtendGameResult record) {
    currentBaseExtendInfo = std::move(record);
    screenSymbolState = currentBaseExtendInfo->lockScreen;
    // Both grids start equal, so the first respin round is compared with the base spin's locks.
    lastRoundSymbolState = currentBaseExtendInfo->lockScreen;
}

void FeatureProxy::SetFreeExtendInfo(FeatureExtendGameResult record) {
    currentFreeExtendInfo = std::move(record);
    // Must come before the new lock screen is stored, or the previous round's grid would be lost.
    // With no current grid, the older one stays.
    if (screenSymbolState) lastRoundSymbolState = std::move(screenSymbolState);
    screenSymbolState = currentFreeExtendInfo->lockScreen;
    CheckRespinTimes();
    // Compares the two grids, so it has to follow both assignments.
    CheckHasLockThisRound();
}

// Requires currentFreeExtendInfo to be set, since it is dereferenced unchecked.
void FeatureProxy::CheckRespinTimes() {
    const auto& rounds = currentFreeExtendInfo->respinRound;
    // A record without the count has no respins left.
    hasRespinTimes = rounds.size() > 1 ? rounds[1] : 0;
    // While respins remain, or when the record names no wheel, no recolouring is pending. A
    // respinRound of {3, 2} leaves 2 respins and stops here.
    if (hasRespinTimes > 0 || currentFreeExtendInfo->bigWheelInfo == NO_WHEEL) {
        changeSymbolID = 0;
        return;
    }
    needRollWheel = CheckNeedRollWheel(screenSymbolState.value_or(Grid{}));
    const std::vector<int32_t> layout = WheelInfo();
    const int32_t stop = currentFreeExtendInfo->bigWheelResultPos;
    // With layout {0, 2, 1}, stop 2 gives segment 1, which is WHEEL_TO_M2. A stop outside the
    // layout gives -1, which matches no wheel constant and reaches the default case.
    const int32_t segment =
        stop >= 0 && static_cast<size_t>(stop) < layout.size() ? layout[static_cast<size_t>(stop)] : -1;
    switch (segment) {
        case WHEEL_NO_CHANGE: changeSymbolID = 0; break;
        case WHEEL_TO_M2: changeSymbolID = static_cast<int32_t>(SymbolID::M2); break;
        case WHEEL_TO_M1: changeSymbolID = static_cast<int32_t>(SymbolID::M1); break;
        default:
            // A stop the layouts cannot show changes no lock: the wheel turns and the series ends
            // on the server's screen.
            if (logger)
                logger->LogError("The wheel stops at " + std::to_string(stop) + " of layout " +
                                 std::to_string(currentFreeExtendInfo->bigWheelInfo) +
                                 ", which has no such segment; no lock changes");
            changeSymbolID = 0;
            break;
    }
}

bool FeatureProxy::CheckNeedRollWheel(const Grid& symbolState) {
    int32_t last = 0;
    int32_t locked = 0;
    bool first = true;
    for (const auto& column : symbolState)
        for (int32_t cell : column) {
            // A locked cell followed by a different one, unlocked included, settles the answer at
            // once; unlocked cells ahead of the first lock do not.
            if (!first && last != 0 && cell != last) return true;
            first = false;
            last = cell;
            locked += cell != 0;
        }
    // False only when nine locked cells all hold M1; an empty grid gives true.
    return !(locked == CELLS && last == static_cast<int32_t>(SymbolID::M1));
}

void FeatureProxy::CheckHasLockThisRound() {
    hasLockThisRound = false;
    for (int32_t reel = 0; reel < REELS; ++reel)
        for (int32_t row = 0; row < ROWS; ++row)
            if (CellOf(lastRoundSymbolState ? &*lastRoundSymbolState : nullptr, reel, row) !=
                CellOf(screenSymbolState ? &*screenSymbolState : nullptr, reel, row))
                hasLockThisRound = true;
}

// Each call checks one cell and moves the index on, row by row across the reels: index 5 is reel
// 2, row 1. Call ResetNowCheckIdx before a new pass.
bool FeatureProxy::CheckNewLock7() {
    const int32_t k = nowCheckIdx++;
    const int32_t reel = k % REELS;
    const int32_t row = k / REELS;
    return CellOf(screenSymbolState ? &*screenSymbolState : nullptr, reel, row) !=
           CellOf(lastRoundSymbolState ? &*lastRoundSymbolState : nullptr, reel, row);
}

void FeatureProxy::SetBaseScreenSymbol() {
    Grid& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            const int32_t lock = CellOf(screenSymbolState ? &*screenSymbolState : nullptr, static_cast<int32_t>(reel),
                                        static_cast<int32_t>(row));
            // Unlocked cells keep the symbol the spin gave them. The write goes straight into
            // SpinProxy's screen, and the copies below are taken after it so that they include the
            // locks.
            if (lock != 0) screen[reel][row] = lock;
        }
    reelProxy->refreshScreenSymbol = screen;
    finalRespinSymbol = screen;
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::FeatureProxy, "Korvane.Slot.Quibbert.FeatureProxy") {
    using Korvane::Slot::Quibbert::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("reelProxy", &FeatureProxy::reelProxy, {{"inject"}})
        .Field("useDummyData", &FeatureProxy::useDummyData);
}
