/*
 * Maps the window's (x, y) cells onto a flat list of one-row columns, so that the base class can
 * spin and stop each cell as if it were a whole reel. The number of an entry is x + C y with C
 * from Columns(), and its strip comes from StripIndexOf, which a derived class can replace.
 * InitSingleReels has to run first, as it gives the cells their strips.
 */
#include "slot/framework/reels/ReelView_Independent.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/SymbolItem.h"

#include <algorithm>

namespace Korvane::Slot {

// At least 1, so that the remainder in StripIndexOf never divides by zero when the layout is not
// set.
int32_t ReelView_Independent::Columns() const { return std::max(static_cast<int32_t>(reelLayout.x), 1); }

int32_t ReelView_Independent::ReleaseCount() const {
    const int32_t cells = static_cast<int32_t>(reelLayout.x) * static_cast<int32_t>(reelLayout.y);
    // A 5 by 3 layout releases 15 cells, but never more than there are entries.
    return std::clamp(cells, 0, GetReelCount());
}

// With 5 columns, entry 7 is column 2 of the second row and rolls on strip 2.
int32_t ReelView_Independent::StripIndexOf(int32_t entry) const { return entry % Columns(); }

std::pair<SingleReelView*, int32_t> ReelView_Independent::ColumnAndRow(engine::Vector2 position) const {
    const int32_t x = static_cast<int32_t>(position.x);
    const int32_t y = static_cast<int32_t>(position.y);
    if (x < 0 || x >= Columns() || y < 0) return {nullptr, 0};
    // The row returned is 0 because a cell has one visible row; the window's row is already part
    // of the entry number. With 5 columns, (4, 1) gives entry 9.
    return {Column(x + Columns() * y), 0};
}

void ReelView_Independent::InitSingleReels(std::shared_ptr<ReelRollingInfo> info) {
    if (!AdoptRecord(std::move(info))) return;
    for (int32_t i = 0; i < GetReelCount(); ++i) {
        SingleReelView* cell = Column(i);
        if (!cell) continue;
        // The strip must be set before the refresh, which reads its symbols from it.
        cell->strip = StripOf(i);
        // The visible row shows the strip's first symbol.
        cell->RefreshSymbolByRng(-1);
    }
}

void ReelView_Independent::ProcessEmgStop() {
    if (reelState == ReelState::CanStop && logger) logger->LogWarning("ProcessEmgStop");
    ReelView::ProcessEmgStop();
}

void ReelView_Independent::UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol) {
    // The width comes from the screen itself and not from the layout, so its outer size must equal
    // the column count for the symbols to reach the right cells. Cells that do not exist are
    // skipped.
    const int32_t columns = static_cast<int32_t>(screenSymbol.size());
    for (int32_t i = 0; i < columns; ++i) {
        const auto& rows = screenSymbol[static_cast<size_t>(i)];
        for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j)
            if (SingleReelView* cell = Column(i + columns * j)) cell->UpdateSymbol(0, rows[static_cast<size_t>(j)]);
    }
}

void ReelView_Independent::UpdateCurrentStripPos(const std::vector<int32_t>& stripPos) {
    for (int32_t i = 0; i < GetReelCount(); ++i) {
        // One value serves every cell of a column. Cells whose column has no value keep their
        // position, and no symbol is redrawn.
        const int32_t x = i % Columns();
        SingleReelView* cell = Column(i);
        if (cell && x < static_cast<int32_t>(stripPos.size()))
            cell->curStripPos = cell->Wrap(stripPos[static_cast<size_t>(x)]);
    }
}

void ReelView_Independent::SetUpSymbolItem(int32_t itemIndex, engine::Vector2 appearPos,
                                           std::function<void()> onItemPlayComplete) {
    const int32_t x = static_cast<int32_t>(appearPos.x);
    const int32_t y = static_cast<int32_t>(appearPos.y);
    // The last test also refuses a cell that exists in the layout but is not among those released:
    // it would never stop and so never start the item.
    const bool inWindow = x >= 0 && x < Columns() && y >= 0 && y < static_cast<int32_t>(reelLayout.y) &&
                          x + Columns() * y < ReleaseCount();
    SingleReelView* cell = inWindow ? Column(x + Columns() * y) : nullptr;
    if (!cell)
        return RefuseItemDrop("no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")", onItemPlayComplete);
    // The item is taken only once a cell is found, so a refused position uses up no item.
    SymbolItem* item = TakeItemDrop(itemIndex);
    if (!item) return RefuseItemDrop("no item template of kind " + std::to_string(itemIndex), onItemPlayComplete);
    usingItem = item;
    item->delayPlay = false;
    cell->SetSymbolItemPos(0, item, std::move(onItemPlayComplete));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelView_Independent, "Korvane.Slot.ReelView_Independent") {
    type.Base<Korvane::Slot::ReelView>();
}
ENGINE_TYPE(Korvane::Slot::ReelView_AllIndependent, "Korvane.Slot.ReelView_AllIndependent") {
    type.Base<Korvane::Slot::ReelView_Independent>().Method("OnReelTouch",
                                                            &Korvane::Slot::ReelView_AllIndependent::OnReelTouch);
}
