#pragma once

namespace Korvane::Slot {

// Stored in scenes and read by game modules: do not renumber.
enum class ReelState { Idle = 0, Rolling = 1, CanStop = 2, EmgStop = 3 };

}  // namespace Korvane::Slot
