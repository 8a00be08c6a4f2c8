#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The effect symbols Thimbrel's views lay over the cells, one per cell, built once and hidden.
namespace Korvane::Slot::Thimbrel::CellEffects {

using Grid = std::vector<std::vector<engine::Ref<SymbolView>>>;

// Builds `cells` from `prefab` as children of `owner`, named after their cell ("_3x1"), unless
// built already.
void Build(engine::Behaviour& owner, const engine::Ref<engine::GameObject>& prefab,
           const std::shared_ptr<engine::RuntimeAnimatorController>& anim, const std::string& layer,
           int32_t orderOffset, const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo, Grid& cells);
// The symbol of cell (x, y), or null off the grid.
SymbolView* At(const Grid& cells, int32_t x, int32_t y);

}  // namespace Korvane::Slot::Thimbrel::CellEffects
