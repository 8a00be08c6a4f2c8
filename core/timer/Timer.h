#pragma once

#include "core/timer/Counter.h"
#include "core/timer/ITimerUpdate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Molvek::Timer::Core {

// The shared part of count-up and countdown timers: lengths, circles, reports and the per-frame
// update. Subclasses say what the reports receive. Timers are shared objects (std::make_shared).
class Timer : public ITimerUpdate, public std::enable_shared_from_this<Timer> {
public:
    float totalSeconds() const override { return _totalSeconds; }
    // Keeps the remaining time of the running total. A length of zero or less ends the timer at
    // once, as Remove does (no further reports).
    void SetTotalSeconds(float value) override;
    bool pause() const override { return _pause; }
    void SetPause(bool value) override { _pause = value; }
    bool isStarted() const override { return _isStarted; }
    bool isStopped() const override { return _isStopped; }

    std::shared_ptr<ITimer> On1Second(TimerCallback callback) override;
    std::shared_ptr<ITimer> OnInterval(float sec, TimerCallback callback) override;
    std::shared_ptr<ITimer> OnCompleted(TimerCallback callback) override;
    std::shared_ptr<ITimer> OnCircle1Second(TimerCallback callback) override;
    std::shared_ptr<ITimer> OnCircleInterval(float sec, TimerCallback callback) override;
    std::shared_ptr<ITimer> OnCircleCompleted(TimerCallback callback) override;
    std::shared_ptr<ITimer> Circle(float sec) override;
    std::shared_ptr<ITimer> Start(float delaySec) override;
    void Remove() override;
    void RemoveEvent(const TimerCallback& callback) override;

    void StartTimer() override;
    void UpdateTimer(float ticks) override;

    const void* hook() const { return _hook; }
    float totalPass() const { return _totalPass; }
    float circlePass() const { return _circlePass; }
    float circleSec() const { return _circleSec; }
    int32_t maxCircleCount() const { return _maxCircleCount; }

protected:
    Timer(float totalSec, const void* hook);

    // The value an Interval or CircleInterval report receives when the delay has run out.
    virtual float StartValue(CounterType type) const = 0;
    virtual float IntervalValue() const = 0;
    virtual float CircleIntervalValue() const = 0;

    bool _pause = false;
    bool _isStarted = false;
    bool _isStopped = false;
    float _totalSeconds;
    const void* _hook;
    float _circleSec;
    int32_t _maxCircleCount = 1;
    float _totalPass = 0;
    float _circlePass = 0;
    float _circleCount = 0;
    bool _running = false;  // the start delay has run out

private:
    using CounterList = std::vector<std::shared_ptr<Counter>>;

    std::shared_ptr<ITimer> AddCounter(float interval, TimerCallback callback, CounterType type, float pass);
    void Report(Counter& counter);
    void FixCounters(float totalDiff, float circleDiff);
    std::shared_ptr<ITimer> Self();

    std::shared_ptr<CounterList> counters = std::make_shared<CounterList>();
};

}  // namespace Molvek::Timer::Core
