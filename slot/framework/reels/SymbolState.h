#pragma once

#include "engine/anim/AnimatorController.h"
#include "slot/framework/reels/SymbolView.h"

#include <string_view>

namespace Korvane::Slot {

// The state of that name in the controller `symbol` plays with (its animator's, else the one it
// keeps while idle); null when there is none, so a caller can tell a clip it would wait for in
// vain. SymbolView::PlayAnimation logs such a state and runs its callback at once.
const engine::AnimatorStateData* FindSymbolState(SymbolView& symbol, std::string_view stateName);

}  // namespace Korvane::Slot
