#pragma once

#include "slot/framework/reels/ReelView.h"

namespace Korvane::Slot {

// A reel set whose every cell of the window rolls on its own: each entry of singleReelViews is one
// cell, stored row by row (column x, row y is entry x + C y), showing one visible row. The cells
// are released and stop one after another in that order, so stop values and per-entry sounds are
// indexed by cell number. All cells of a column roll on the column's strip.
class ReelView_Independent : public ReelView {
public:
    ReelView_Independent() = default;
    ReelView_Independent(const ReelView_Independent&) = default;

    void InitSingleReels(std::shared_ptr<ReelRollingInfo> info) override;
    void ProcessEmgStop() override;
    using ReelView::UpdateSymbol;
    void UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol) override;
    void UpdateCurrentStripPos(const std::vector<int32_t>& stripPos) override;
    // The cell (x, y) carries the drop on its one row; its flight is never held.
    void SetUpSymbolItem(int32_t itemIndex, engine::Vector2 appearPos,
                         std::function<void()> onItemPlayComplete) override;

protected:
    int32_t ReleaseCount() const override;
    bool ReleasesByColumn() const override { return false; }
    int32_t StripIndexOf(int32_t entry) const override;
    std::pair<SingleReelView*, int32_t> ColumnAndRow(engine::Vector2 position) const override;
    int32_t Columns() const;
};

// The same, with every cell on a strip of its own: cell i rolls on strip i.
class ReelView_AllIndependent : public ReelView_Independent {
public:
    ReelView_AllIndependent() = default;
    ReelView_AllIndependent(const ReelView_AllIndependent&) = default;

    void OnReelTouch() { OnTouch(); }

protected:
    int32_t StripIndexOf(int32_t entry) const override { return entry; }
};

}  // namespace Korvane::Slot
