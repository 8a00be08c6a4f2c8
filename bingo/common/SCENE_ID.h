#pragma once

#include <cstdint>

namespace Korvane::Bingo::Common {

// The scene a bingo title shows: the bonus scene is drawn 1600 units to the right of the base
// game; the mini game is loaded on top. Stored in scene files; do not renumber.
enum class SCENE_ID : int32_t { BASE = 0, BONUS = 1, MINI = 2 };

}  // namespace Korvane::Bingo::Common
