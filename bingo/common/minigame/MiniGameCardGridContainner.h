#pragma once

#include "bingo/common/minigame/MiniGameNumberGrid.h"

namespace Korvane::Bingo::Common {

// The card's cells, "Num_00", "Num_01", ... in order, and the rule that picks an arrow's cell.
class MiniGameCardGridContainner : public engine::Behaviour {
public:
    std::vector<engine::Ref<MiniGameNumberGrid>> grids;

    MiniGameCardGridContainner() = default;
    MiniGameCardGridContainner(const MiniGameCardGridContainner& other) : Behaviour(other) {}

    void GetGrids();
    void Reset();
    void StartAllGridMove();
    void CloseAllGrid();
    void SetCardNumberToGrid(int32_t index, int32_t cardNumber);
    // The cell holding the number; else the struck cell (1 to 3 hits) with the fewest hits; else
    // GetNegetive(). Ties go to the earlier cell. Null when no cell qualifies.
    MiniGameNumberGrid* GetNumTransformByNum(int32_t cardNumber) const;
    // The empty cell with the fewest hits, at most 3.
    MiniGameNumberGrid* GetNegetive() const;
    MiniGameNumberGrid* GetRandomNumTransform() const;
    bool CheckNumber(int32_t cardNumber) const;

protected:
    void Awake() override { GetGrids(); }

private:
    template <class F>
    void ForEachCell(F&& f) const {
        for (const auto& grid : grids)
            if (MiniGameNumberGrid* cell = grid.Get()) f(*cell);
    }
};

}  // namespace Korvane::Bingo::Common
