#pragma once

#include "core/timer/Timer.h"

namespace Molvek::Timer::Core {

// Counts up: reports the elapsed time.
class CountTimer final : public Timer {
public:
    CountTimer(float totalSec, const void* hook) : Timer(totalSec, hook) {}

protected:
    float StartValue(CounterType type) const override;
    float IntervalValue() const override;
    float CircleIntervalValue() const override;
};

}  // namespace Molvek::Timer::Core
