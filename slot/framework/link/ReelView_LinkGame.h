#pragma once

#include "slot/framework/link/ReelView_Link.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Korvane::Slot {

// The fifteen cells of the Link scene, each a one-row reel, stored row by row (column x, row y is
// cell x + 5 y). All cells spin; the first column is released when the stops arrive and each
// further column when the top cell of the one before it starts to settle. Stops are reported as
// each cell stops and again in cell order; the all-stop comes half a second after the last cell's.
// A round with one free cell stops the whole grid by itself after miGrandEmgStopDelay.
class ReelView_LinkGame : public ReelView_Link {
public:
    static constexpr int32_t kColumns = 5;
    static constexpr float kAllStopDelay = 0.5f;

    bool independentMaskForEditor = false;
    float miGrandEmgStopDelay = 0;

    ReelView_LinkGame() = default;
    ReelView_LinkGame(const ReelView_LinkGame&) = default;

    void InitSingleReels(std::shared_ptr<ReelRollingInfo> info) override;
    void ProcessEmgStop() override;
    void RefreshStrip() override;
    using ReelView_Link::UpdateSymbol;
    void UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol) override;
    void UpdateCurrentStripPos(const std::vector<int32_t>& stripPos) override;
    void OnSingleReelDamping(int32_t reelIndex) override;
    void OnSingleReelSpin(int32_t reelIndex) override;
    void OnSingleReelStop(int32_t reelIndex) override;
    void SetUpSymbolItem(int32_t itemIndex, engine::Vector2 appearPos,
                         std::function<void()> onItemPlayComplete) override;
    void DoSingleEmgStop(int32_t column);
    void OnReelTouch() { OnTouch(); }

protected:
    void OnReadyToStop() override;
    bool ReleasesByColumn() const override { return false; }
    std::pair<SingleReelView*, int32_t> ColumnAndRow(engine::Vector2 position) const override;

private:
    SingleReelView_Link* Cell(int32_t index) const;
    engine::Coroutine SingleEmgStopRoutine(int32_t column);
    void ReportStop(int32_t cell);
};

}  // namespace Korvane::Slot
