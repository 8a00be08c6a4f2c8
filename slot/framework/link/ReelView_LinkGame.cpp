/*
 * Runs the Link grid as one reel view: it maps columns and rows to cells, releases the columns one
 * after another and puts the cells' stops in order. OnReadyToStop frees the first column, and each
 * top cell's damping report frees the next one through a coroutine. OnSingleReelStop keeps early
 * stops in waitStopList until lastStopIndex reaches them, and the last cell schedules
 * OnAllReelStop. ProcessEmgStop cuts this short for the cells still rolling.
 */
#include "slot/framework/link/ReelView_LinkGame.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/ReelViewMediator_Link.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/reels/SymbolItem.h"

namespace Korvane::Slot {

SingleReelView_Link* ReelView_LinkGame::Cell(int32_t index) const {
    return dynamic_cast<SingleReelView_Link*>(Column(index));
}

// Position (3, 1) is cell 3 + 5 * 1 = 8. The row returned is 0 because a cell has a single row.
std::pair<SingleReelView*, int32_t> ReelView_LinkGame::ColumnAndRow(engine::Vector2 position) const {
    const int32_t x = static_cast<int32_t>(position.x);
    const int32_t y = static_cast<int32_t>(position.y);
    if (x < 0 || x >= kColumns || y < 0) return {nullptr, 0};
    return {Column(x + kColumns * y), 0};
}

void ReelView_LinkGame::InitSingleReels(std::shared_ptr<ReelRollingInfo> info) {
    if (!AdoptRecord(std::move(info))) return;
    // All cells roll the first strip. It has to be set before RefreshSymbolByRng, which reads the
    // symbols from it.
    const ReelStrip first = rollingInfo->strips.empty() ? nullptr : rollingInfo->strips.front();
    for (int32_t i = 0; i < GetReelCount(); ++i) {
        SingleReelView* cell = Column(i);
        if (!cell) continue;
        cell->strip = first;
        cell->RefreshSymbolByRng(-1);
    }
}

void ReelView_LinkGame::RefreshStrip() {
    const ReelStrip first = rollingInfo && !rollingInfo->strips.empty() ? rollingInfo->strips.front() : nullptr;
    engine::Random& random = engine::Random::Global();
    for (int32_t i = 0; i < GetReelCount(); ++i) {
        SingleReelView* cell = Column(i);
        if (!cell) continue;
        cell->strip = first;
        const int32_t length = first ? static_cast<int32_t>(first->size()) : 0;
        // A random start from 0 to length - 1 keeps cells that share a strip from rolling in step.
        // Only the position changes here; nothing is redrawn.
        if (length > 0) cell->curStripPos = random.Next(0, length);
    }
}

// The screen comes as [reel][row]: entry [2][1] of five reels goes to cell 2 + 5 * 1 = 7. The
// factor is the screen's own width, so it must be five to match the grid.
void ReelView_LinkGame::UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol) {
    const int32_t reels = static_cast<int32_t>(screenSymbol.size());
    for (int32_t i = 0; i < reels; ++i) {
        const auto& rows = screenSymbol[Index(i)];
        for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j)
            if (SingleReelView* cell = Column(i + reels * j)) cell->UpdateSymbol(0, rows[Index(j)]);
    }
}

// The cells of a column share one entry: cells 2, 7 and 12 take entry 2. A column without an entry
// keeps its position.
void ReelView_LinkGame::UpdateCurrentStripPos(const std::vector<int32_t>& stripPos) {
    for (int32_t i = 0; i < GetReelCount(); ++i) {
        const int32_t x = i % kColumns;
        SingleReelView* cell = Column(i);
        if (cell && InRange(stripPos, x)) cell->curStripPos = cell->Wrap(stripPos[Index(x)]);
    }
}

void ReelView_LinkGame::SetUpSymbolItem(int32_t itemIndex, engine::Vector2 appearPos,
                                        std::function<void()> onItemPlayComplete) {
    auto [cell, row] = ColumnAndRow(appearPos);
    if (!cell) return RefuseItemDrop("no cell there", onItemPlayComplete);
    // Taken only once the cell is known, so a refused position uses up no item. The callback is
    // moved last, since both refusals still need it.
    SymbolItem* item = TakeItemDrop(itemIndex);
    if (!item) return RefuseItemDrop("no item template of kind " + std::to_string(itemIndex), onItemPlayComplete);
    usingItem = item;
    cell->SetSymbolItemPos(row, item, std::move(onItemPlayComplete));
}

void ReelView_LinkGame::OnReadyToStop() {
    if (mediator_Link && mediator_Link->IsMiGrand()) {
        // One free cell: the grid spins a while, then stops by itself.
        engine::Tweens::DelayedCall(miGrandEmgStopDelay, engine::WeakBind(this, &ReelView_LinkGame::DoEmgStop), true)
            .SetTarget(this);
        // No column is released on this path; the delayed stop is what ends the spin.
        return;
    }
    // Releases cells 0, 5 and 10; the other columns follow from OnSingleReelDamping.
    for (int32_t row = 0; row * kColumns < GetReelCount(); ++row)
        if (SingleReelView* cell = Column(row * kColumns)) cell->SetCanStop();
}

void ReelView_LinkGame::ProcessEmgStop() {
    if (reelState != ReelState::CanStop) return;
    if (logger) logger->LogWarning("ProcessEmgStop");
    // Changed before the cells are told, so a damping report that follows finds another state and
    // DoSingleEmgStop releases no further column.
    ChangeReelState(ReelState::EmgStop);
    StopRollingSound();
    OnEmgStopSetSound();
    for (int32_t i = 0; i < GetReelCount(); ++i) {
        SingleReelView_Link* cell = Cell(i);
        if (!cell || !cell->isRolling) continue;
        // A cell released by column still has this set and would take the unhurried branch of its
        // DoEmgStop.
        cell->isSingleEmgStop = false;
        cell->DoEmgStop();
    }
}

// While one release waits for its frame, a further request is dropped, not queued.
void ReelView_LinkGame::DoSingleEmgStop(int32_t column) {
    if (!enableEmgStop || reelState != ReelState::CanStop || waitOneFrameEmgStop) return;
    StartCoroutine(SingleEmgStopRoutine(column));
}

engine::Coroutine ReelView_LinkGame::SingleEmgStopRoutine(int32_t column) {
    waitOneFrameEmgStop = true;
    co_yield nullptr;
    waitOneFrameEmgStop = false;
    // Column 1 covers cells 1, 6 and 11. The flag is set before DoEmgStop because it selects the
    // release branch there.
    for (int32_t cell = column; cell < GetReelCount(); cell += kColumns) {
        SingleReelView_Link* reel = Cell(cell);
        if (!reel) continue;
        reel->isSingleEmgStop = true;
        reel->DoEmgStop();
    }
}

void ReelView_LinkGame::OnSingleReelDamping(int32_t reelIndex) {
    // The top cells drive the columns; the others settle unreported.
    if (!rollingInfo || reelIndex < 0 || reelIndex >= kColumns) return;
    ReportDamping(reelIndex);
    // Cell 4 is reported too, but has no column after it to release.
    if (reelIndex < kColumns - 1) DoSingleEmgStop(reelIndex + 1);
}

void ReelView_LinkGame::OnSingleReelSpin(int32_t reelIndex) {
    ReelView::OnSingleReelSpin(reelIndex);
    // Brings back the value symbols that ReportStop hid when the cell last stopped.
    if (SingleReelView_Link* cell = Cell(reelIndex)) cell->ShowSymbol();
}

void ReelView_LinkGame::ReportStop(int32_t cell) {
    // The mediator's call takes no argument, so the cell's index is stored first. The caller has
    // already checked rollingInfo.
    rollingInfo->curReelIndex = cell;
    // The lock overlay shows the locked values; the cell's own value symbols would show through.
    if (SingleReelView_Link* reel = Cell(cell)) reel->HideLinkSymbol();
    if (mediator) mediator->OnSingleReelStop();
}

// Cells stop column by column but are counted in index order. After 0, stops from 5 and 10 are
// reported and flagged. When 4 arrives with 5 to 14 all flagged, the loop reports those again, one
// by one, and reaches the last cell.
void ReelView_LinkGame::OnSingleReelStop(int32_t reelIndex) {
    if (!rollingInfo || !InRange(waitStopList, reelIndex)) return;
    ReportStop(reelIndex);
    if (reelIndex != lastStopIndex + 1) {
        waitStopList[Index(reelIndex)] = true;
        return;
    }
    for (int32_t cell = reelIndex;; ++cell) {
        lastStopIndex = cell;
        if (cell >= GetReelCount() - 1) {
            engine::Tweens::DelayedCall(kAllStopDelay, engine::WeakBind(this, &ReelView_LinkGame::OnAllReelStop), true)
                .SetTarget(this);
            return;
        }
        const int32_t next = cell + 1;
        if (!waitStopList[Index(next)]) return;
        // Cleared as it is used, so the flag does not count as a stop later.
        waitStopList[Index(next)] = false;
        ReportStop(next);
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelView_LinkGame, "Korvane.Slot.ReelView_LinkGame") {
    using Korvane::Slot::ReelView_LinkGame;
    // miGrandEmgStopDelay is 0 unless set, and the grid's own stop then comes without a wait.
    type.Base<Korvane::Slot::ReelView_Link>()
        .Field("independentMaskForEditor", &ReelView_LinkGame::independentMaskForEditor)
        .Field("miGrandEmgStopDelay", &ReelView_LinkGame::miGrandEmgStopDelay);
}
