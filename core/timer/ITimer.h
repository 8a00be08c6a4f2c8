#pragma once

#include "engine/reflect/Delegate.h"

#include <memory>

namespace Molvek::Timer::Core {

// Receives a reported time in seconds. Two callbacks are the same when they bind the same method
// to the same object.
using TimerCallback = engine::Delegate<void(float)>;

// A timer on unscaled real time. Registrations and Start return the timer itself, so calls chain.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual float totalSeconds() const = 0;
    virtual void SetTotalSeconds(float value) = 0;
    virtual bool pause() const = 0;
    virtual void SetPause(bool value) = 0;
    virtual bool isStarted() const = 0;
    virtual bool isStopped() const = 0;

    virtual std::shared_ptr<ITimer> On1Second(TimerCallback callback) = 0;
    virtual std::shared_ptr<ITimer> OnInterval(float sec, TimerCallback callback) = 0;
    virtual std::shared_ptr<ITimer> OnCompleted(TimerCallback callback) = 0;
    virtual std::shared_ptr<ITimer> OnCircle1Second(TimerCallback callback) = 0;
    virtual std::shared_ptr<ITimer> OnCircleInterval(float sec, TimerCallback callback) = 0;
    virtual std::shared_ptr<ITimer> OnCircleCompleted(TimerCallback callback) = 0;
    virtual std::shared_ptr<ITimer> Start(float delaySec) = 0;
    virtual void Remove() = 0;
    virtual void RemoveEvent(const TimerCallback& callback) = 0;
};

}  // namespace Molvek::Timer::Core
