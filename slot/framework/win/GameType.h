#pragma once

namespace Korvane::Slot {

// How a title pays: along lines or by ways. Stored in setting assets: do not renumber.
enum class GameType { LineGame = 0, WayGame = 1 };

}  // namespace Korvane::Slot
