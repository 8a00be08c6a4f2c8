#pragma once

namespace Molvek::Timer::Core {

// The server clock and the correction waiting to be applied to the timers at the next frame.
struct ServerTime {
    double ticks = 0;
    float diff = 0;
};

}  // namespace Molvek::Timer::Core
