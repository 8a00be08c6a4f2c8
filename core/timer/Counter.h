#pragma once

#include "core/timer/ITimer.h"

namespace Molvek::Timer::Core {

enum class CounterType { Interval = 0, CircleInterval = 1, CircleComplete = 2, Complete = 3 };

// One report of a timer: every `interval` seconds, or at the end of a circle or of the total.
class Counter {
public:
    Counter(float interval, TimerCallback callback, CounterType type, float pass)
        : interval(interval), callback(std::move(callback)), Type(type), pass(pass) {}

    // The rounding scale of reported values, from the interval's text form: 1 for "1", 10 for
    // "0.5" and for "10", 100 for "0.25", 1000 for "3600".
    float digits();
    // x rounded at the scale (halves to even).
    float Round(float x);

    float interval;
    TimerCallback callback;
    CounterType Type;
    float pass;
    bool isRemoved = false;

private:
    float _digits = 0;
};

}  // namespace Molvek::Timer::Core
