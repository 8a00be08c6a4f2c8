#pragma once

#include "engine/reflect/Delegate.h"

#include <chrono>
#include <cstdint>

namespace Korvane::Slot {

// One keyed deadline of the game clock. Without a callback it is recorded as completed when it
// falls due, until someone asks for it.
class TimeRequest {
public:
    int64_t deathTime = 0;  // milliseconds on the game clock
    engine::MulticastDelegate<void()> callback;

    TimeRequest(int64_t deathTime, engine::MulticastDelegate<void()> callback)
        : deathTime(deathTime), callback(std::move(callback)) {}

    // Time to the deadline in 100-nanosecond ticks; negative once it has passed.
    int64_t Timeleft() const;
    std::chrono::duration<int64_t, std::ratio<1, 10'000'000>> timeSpan() const {
        return std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>(Timeleft());
    }
    void ClearAllCallback() { callback.Clear(); }
};

}  // namespace Korvane::Slot
