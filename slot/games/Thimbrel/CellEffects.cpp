/*
 * Lays one hidden effect symbol over each cell and finds it again by column and row. Build fills
 * the caller's grid in the shape of the reel data, and At reads it with bounds checks.
 */
#include "slot/games/Thimbrel/CellEffects.h"

namespace Korvane::Slot::Thimbrel::CellEffects {

void Build(engine::Behaviour& owner, const engine::Ref<engine::GameObject>& prefab,
           const std::shared_ptr<engine::RuntimeAnimatorController>& anim, const std::string& layer,
           int32_t orderOffset, const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo, Grid& cells) {
    // A filled grid is kept as it is, so repeated set-ups make no second set. Without a prefab the
    // grid stays empty and a later call can still build it.
    if (!cells.empty() || !prefab) return;
    for (size_t i = 0; i < allSymbolInfo.size(); ++i) {
        auto& column = cells.emplace_back();
        for (size_t j = 0; j < allSymbolInfo[i].size(); ++j) {
            const SymbolViewInfo& cell = allSymbolInfo[i][j];
            engine::GameObject* made = engine::Object::Instantiate(*prefab.Get(), owner.transform());
            made->SetName(made->name() + "_" + std::to_string(i) + "x" + std::to_string(j));
            made->transform()->SetPosition({cell.position.x, cell.position.y, 0});
            auto* effect = made->GetComponent<SymbolView>();
            if (effect) {
                if (anim) effect->SetRuntimeAnimatorController(anim);
                effect->SetLayer(layer);
                effect->SetSortingOrder(orderOffset + cell.sortingOrder);
            }
            made->SetActive(false);
            // Pushed even when the prefab has no SymbolView, so that row indexes stay in step; At
            // then gives null for that cell.
            column.push_back(effect);
        }
    }
}

SymbolView* At(const Grid& cells, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= cells.size() ||
        static_cast<size_t>(y) >= cells[static_cast<size_t>(x)].size())
        return nullptr;
    return cells[static_cast<size_t>(x)][static_cast<size_t>(y)].Get();
}

}  // namespace Korvane::Slot::Thimbrel::CellEffects
