#pragma once

#include "core/timer/ITimerExecutor.h"

namespace Molvek::Timer::Core {

// Stands in for the executor once the app has begun to quit: nothing starts, no clock.
struct ApplicationQuitExecutor final : ITimerExecutor {
    void AddTimer(const std::shared_ptr<ITimerUpdate>&, float) override {}
    void SetServerTime(double) override {}
    double Diff(double) const override { return 0; }
    double Add(double) const override { return 0; }
};

}  // namespace Molvek::Timer::Core
