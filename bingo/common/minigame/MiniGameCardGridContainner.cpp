/*
 * Collects the card's cells by child name and passes show, hide, reset and move orders on to them.
 * It also chooses which cell an arrow should strike for a given number. Everything works on the
 * list built by GetGrids, whose order is the card's index order, and a cell that no longer exists
 * is skipped.
 */
#include "bingo/common/minigame/MiniGameCardGridContainner.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"

#include <fmt/format.h>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameCardGridContainner, "Korvane.Bingo.Common.MiniGameCardGridContainner") {
    type.Base<Behaviour>();
}

namespace Korvane::Bingo::Common {

// Stops at the first missing name or the first child without the cell component. Going on past a
// gap would break the rule that list position equals name index: with Num_00, Num_01 and Num_03
// present, only the first two are taken.
void MiniGameCardGridContainner::GetGrids() {
    grids.clear();
    for (int32_t i = 0;; ++i) {
        const std::string name = fmt::format("Num_{:02}", i);
        Transform* child = transform()->Find(name);
        if (!child) break;
        MiniGameNumberGrid* cell = child->GetComponent<MiniGameNumberGrid>();
        if (!cell) {
            Log::Error("MiniGameCardGridContainner", "\"" + name + "\" has no MiniGameNumberGrid");
            break;
        }
        grids.emplace_back(cell);
    }
    if (grids.empty())
        Log::Error("MiniGameCardGridContainner", "no cell \"Num_00\" under \"" + gameObject()->name() + "\"");
}

void MiniGameCardGridContainner::Reset() {
    ForEachCell([](MiniGameNumberGrid& cell) {
        // Undoes CloseAllGrid before the cell resets itself.
        cell.gameObject()->SetActive(true);
        cell.Reset();
    });
}

void MiniGameCardGridContainner::StartAllGridMove() {
    ForEachCell([](MiniGameNumberGrid& cell) { cell.StartGridMove(); });
}

void MiniGameCardGridContainner::CloseAllGrid() {
    ForEachCell([](MiniGameNumberGrid& cell) { cell.gameObject()->SetActive(false); });
}

void MiniGameCardGridContainner::SetCardNumberToGrid(int32_t index, int32_t cardNumber) {
    if (index < 0 || static_cast<size_t>(index) >= grids.size()) {
        PBDebug::LogError("IndexOver Please Check Data");
        return;
    }
    if (MiniGameNumberGrid* cell = grids[static_cast<size_t>(index)].Get()) cell->Setm_CardNumber(cardNumber);
}

// An exact match returns at once even when a struck cell was seen earlier, as that candidate only
// counts after the loop. If the number is absent and the hit counts are 0, 3, 1, 1, the third cell
// is chosen.
MiniGameNumberGrid* MiniGameCardGridContainner::GetNumTransformByNum(int32_t cardNumber) const {
    MiniGameNumberGrid* struck = nullptr;
    for (const auto& grid : grids) {
        MiniGameNumberGrid* cell = grid.Get();
        if (!cell) continue;
        if (cell->cardNumber == cardNumber) return cell;
        if (cell->m_HitCount >= 1 && cell->m_HitCount <= 3 && (!struck || cell->m_HitCount < struck->m_HitCount))
            struck = cell;
    }
    return struck ? struck : GetNegetive();
}

MiniGameNumberGrid* MiniGameCardGridContainner::GetNegetive() const {
    MiniGameNumberGrid* best = nullptr;
    ForEachCell([&best](MiniGameNumberGrid& cell) {
        // A negative number marks an empty cell. The strict comparison keeps the earlier cell on a
        // tie.
        if (cell.cardNumber < 0 && cell.m_HitCount <= 3 && (!best || cell.m_HitCount < best->m_HitCount)) best = &cell;
    });
    return best;
}

MiniGameNumberGrid* MiniGameCardGridContainner::GetRandomNumTransform() const {
    if (grids.empty()) return nullptr;
    // The upper bound of Next is exclusive, so the index stays inside the list. The result can
    // still be null if that cell is gone.
    return grids[static_cast<size_t>(Random::Global().Next(0, static_cast<int32_t>(grids.size())))].Get();
}

bool MiniGameCardGridContainner::CheckNumber(int32_t cardNumber) const {
    bool found = false;
    ForEachCell([&](MiniGameNumberGrid& cell) { found = found || cell.cardNumber == cardNumber; });
    PBDebug::Log(found ? "Shoot!!" : "Miss");
    return found;
}

}  // namespace Korvane::Bingo::Common
