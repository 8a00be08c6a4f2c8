/*
 * Supplies the values a count-up timer reports: the elapsed time, held at the total when a frame
 * overshoots it.
 */
#include "core/timer/CountTimer.h"

#include <algorithm>
#include <cmath>

namespace Molvek::Timer::Core {

float CountTimer::StartValue(CounterType) const { return 0; }

float CountTimer::IntervalValue() const { return std::min(_totalPass, _totalSeconds); }

float CountTimer::CircleIntervalValue() const {
    float value = _totalPass < _totalSeconds ? _circlePass : _totalSeconds;
    // With 2 s circles, a total of 4 reads 0.
    if (value >= _circleSec) value = std::fmod(value, _circleSec);
    return value;
}

}  // namespace Molvek::Timer::Core
