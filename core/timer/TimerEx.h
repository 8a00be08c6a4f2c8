#pragma once

#include "core/timer/ITimerCircle.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Creates timers, groups them under an owner for removal, and answers server-clock questions.
// Owners are any objects, compared by identity.
class TimerEx {
public:
    using ITimer = Molvek::Timer::Core::ITimer;
    using ITimerCircle = Molvek::Timer::Core::ITimerCircle;
    using TimerCallback = Molvek::Timer::Core::TimerCallback;

    // Count-up timers, not started; a length of zero or less has no end.
    static std::shared_ptr<ITimerCircle> Count(float totalSec);
    template <class T>
    static std::shared_ptr<ITimerCircle> Count(const T* hook) {
        return Count(static_cast<const void*>(hook), 0.0f);
    }
    static std::shared_ptr<ITimerCircle> Count(const void* hook, float totalSec);
    static std::shared_ptr<ITimerCircle> Countdown(float totalSec);
    template <class T>
    static std::shared_ptr<ITimerCircle> Countdown(const T* hook) {
        return Countdown(static_cast<const void*>(hook), 0.0f);
    }
    static std::shared_ptr<ITimerCircle> Countdown(const void* hook, float totalSec);
    // A timer without end that reports every `stepTime` seconds, started after one step.
    static std::shared_ptr<ITimer> OnTimer(const void* target, float stepTime, TimerCallback callback);

    static void AddHook(const void* target, const std::shared_ptr<ITimer>& timer);
    // Removes every timer of the owner and forgets the owner.
    static void RemoveTimer(const void* target);
    static size_t hookCount(const void* target);

    static void SetServerTime(double sec);
    // The server clock plus `sec` seconds.
    static double Add(double sec);
    static double Diff(double serverTime);
    // Whole seconds until `serverTime`, rounded up.
    static int32_t CeilDiff(double serverTime);
};
