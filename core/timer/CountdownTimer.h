#pragma once

#include "core/timer/Timer.h"

namespace Molvek::Timer::Core {

// Counts down: reports the remaining time.
class CountdownTimer final : public Timer {
public:
    CountdownTimer(float totalSec, const void* hook) : Timer(totalSec, hook) {}

protected:
    float StartValue(CounterType type) const override;
    float IntervalValue() const override;
    float CircleIntervalValue() const override;
};

}  // namespace Molvek::Timer::Core
