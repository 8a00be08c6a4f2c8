#pragma once

#include "slot/framework/reels/SymbolView.h"

#include <functional>
#include <string>

namespace Korvane::Slot {

// Plays `state` on `view` and calls `done` when it ends; at once when the view has no animation
// to play, so no presentation waits for a clip that is not there.
void PlayThen(SymbolView* view, const std::string& state, std::function<void()> done);

}  // namespace Korvane::Slot
