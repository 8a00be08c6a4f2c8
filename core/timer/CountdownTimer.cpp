#include "core/timer/CountdownTimer.h"

#include <algorithm>
#include <cmath>

namespace Molvek::Timer::Core {

float CountdownTimer::StartValue(CounterType type) const {
    return type == CounterType::Interval ? _totalSeconds : _circleSec;
}

float CountdownTimer::IntervalValue() const { return std::max(_totalSeconds - _totalPass, 0.0f); }

// In the frame that crosses a circle's end this reports that end, not the next circle's start.
float CountdownTimer::CircleIntervalValue() const {
    float circle = _circlePass;
    if (circle >= _circleSec) circle = std::fmod(circle, _circleSec + 1);
    const float value = _totalPass >= _totalSeconds ? _circleSec : circle;
    return _circleSec - value;
}

}  // namespace Molvek::Timer::Core
