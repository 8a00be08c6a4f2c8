/*
 * Lets callers hand over a timer with a start delay and correct or query the server clock without
 * knowing which executor answers them.
 */
#pragma once

#include "core/timer/ITimerUpdate.h"

#include <memory>

namespace Molvek::Timer::Core {

class ITimerExecutor {
public:
    virtual ~ITimerExecutor() = default;
    virtual void AddTimer(const std::shared_ptr<ITimerUpdate>& timer, float startDelay) = 0;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual void SetServerTime(double sec) = 0;
    virtual double Diff(double serverTime) const = 0;
    virtual double Add(double sec) const = 0;
};

}  // namespace Molvek::Timer::Core
