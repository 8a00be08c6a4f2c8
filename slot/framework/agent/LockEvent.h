#pragma once

namespace Korvane::Slot {

// Raised on the game's bus when the first suspend key is held and when the last one is released.
struct LockEvent {
    static constexpr const char* ON_SUSPEND = "LockEvent.ON_SUSPEND";
    static constexpr const char* ON_UNSUSPEND = "LockEvent.ON_UNSUSPEND";
};

}  // namespace Korvane::Slot
