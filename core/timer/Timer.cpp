/*
 * Advances a timer's elapsed times and hands out its reports. The registration calls add counters,
 * Start passes the timer to the executor, and the executor calls StartTimer once and then
 * UpdateTimer on its passes until the timer is stopped. Each counter keeps an elapsed time of its
 * own beside the timer's total and circle times, so a change of length goes through FixCounters to
 * move them together. Callbacks run inside the loops over the counters and may add reports, mark
 * them removed or end the timer, which is why the loops keep checking the list.
 */
#include "core/timer/Timer.h"

#include "core/timer/TimerExecutor.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Molvek::Timer::Core {

namespace {

// Whole circles in a length, kept within int (a timer without end holds ~3.4e38 circles of 1 s).
int32_t WholeCircles(float total, float circle) {
    const float count = std::trunc(total / circle);
    // The negated test also catches NaN, which a plain count < 0 would let through to the cast.
    if (!(count >= 0)) return 0;
    // As a float the int32_t maximum rounds up to 2147483648, so equality has to be caught too:
    // converting that value would be undefined.
    if (count >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(count);
}

// A failing report is logged; the other reports and timers go on.
void Invoke(const TimerCallback& callback, float value) {
    if (!callback) return;
    engine::ContainLogged("Molvek.Timer.Core.Timer", {}, [&] { callback(value); });
}

}  // namespace

Timer::Timer(float totalSec, const void* hook)
    : _totalSeconds(totalSec <= 0 ? std::numeric_limits<float>::max() : totalSec),
      _hook(hook),
      _circleSec(_totalSeconds) {}

std::shared_ptr<ITimer> Timer::Self() { return std::static_pointer_cast<ITimer>(shared_from_this()); }

// Elapsed time moves by as much as the length does. At 4 s of 10 s, a new total of 15 gives a
// totalDiff of -5 and an elapsed time of 9, so 6 s still remain.
void Timer::SetTotalSeconds(float value) {
    if (value <= 0) {
        Remove();
        return;
    }
    const float old = _totalSeconds;
    _totalSeconds = value;
    float circleDiff = 0;
    // A circle may not be longer than the total, so a shorter total pulls it down as well.
    if (_circleSec <= 0 || value < _circleSec) {
        circleDiff = _circleSec - value;
        _circleSec = value;
    }
    _maxCircleCount = WholeCircles(value, _circleSec);
    FixCounters(old - value, circleDiff);
}

// The running circle keeps its remaining time. At 4 s of a 10 s circle, Circle(3) sets the elapsed
// time to 4 - 7 = -3: this circle still needs 6 s, and the following ones take 3 s.
std::shared_ptr<ITimer> Timer::Circle(float sec) {
    const float length = sec <= 0 || sec > _totalSeconds ? _totalSeconds : sec;
    const float old = _circleSec;
    _circleSec = length;
    _maxCircleCount = WholeCircles(_totalSeconds, length);
    FixCounters(0, old - length);
    return Self();
}

void Timer::FixCounters(float totalDiff, float circleDiff) {
    // Before the timer runs nothing has elapsed: shifting the elapsed times then would delay the
    // reports registered afterwards (the start resets the timer's own elapsed times, not theirs).
    if (!_running) {
        totalDiff = 0;
        circleDiff = 0;
    }
    _totalPass -= totalDiff;
    _circlePass -= circleDiff;
    if (!counters) return;
    // The intervals are renewed even before the start, so Circle and SetTotalSeconds may come
    // after the completion reports were registered.
    for (const auto& counter : *counters) {
        if (counter->Type == CounterType::CircleComplete) {
            counter->pass -= circleDiff;
            counter->interval = _circleSec;
        } else if (counter->Type == CounterType::Complete) {
            counter->pass -= totalDiff;
            counter->interval = _totalSeconds;
        }
    }
}

// The counter begins at the time already elapsed. An interval of 5 added at 12 s is due on the
// next update, and the remainder of about 2 puts the following report near 15 s.
std::shared_ptr<ITimer> Timer::AddCounter(float interval, TimerCallback callback, CounterType type, float pass) {
    // A removed timer takes no reports.
    if (counters) counters->push_back(std::make_shared<Counter>(interval, std::move(callback), type, pass));
    return Self();
}

std::shared_ptr<ITimer> Timer::On1Second(TimerCallback callback) {
    return AddCounter(1, std::move(callback), CounterType::Interval, _totalPass);
}
std::shared_ptr<ITimer> Timer::OnInterval(float sec, TimerCallback callback) {
    return AddCounter(sec, std::move(callback), CounterType::Interval, _totalPass);
}
std::shared_ptr<ITimer> Timer::OnCompleted(TimerCallback callback) {
    return AddCounter(_totalSeconds, std::move(callback), CounterType::Complete, _totalPass);
}
std::shared_ptr<ITimer> Timer::OnCircle1Second(TimerCallback callback) {
    return AddCounter(1, std::move(callback), CounterType::CircleInterval, _circlePass);
}
std::shared_ptr<ITimer> Timer::OnCircleInterval(float sec, TimerCallback callback) {
    return AddCounter(sec, std::move(callback), CounterType::CircleInterval, _circlePass);
}
std::shared_ptr<ITimer> Timer::OnCircleCompleted(TimerCallback callback) {
    return AddCounter(_circleSec, std::move(callback), CounterType::CircleComplete, _circlePass);
}

std::shared_ptr<ITimer> Timer::Start(float delaySec) {
    // A timer starts once; a second call, or one after Remove, changes nothing, not even the
    // delay.
    if (!_isStopped && !_isStarted) {
        _isStarted = true;
        TimerExecutor::Instance()->AddTimer(std::static_pointer_cast<ITimerUpdate>(shared_from_this()), delaySec);
    }
    return Self();
}

// The executor lets go of the timer later, when its pass finds isStopped set. The null list is
// what tells a loop in progress to end.
void Timer::Remove() {
    if (_isStopped) return;
    _isStopped = true;
    if (counters) counters->clear();
    counters.reset();
}

void Timer::RemoveEvent(const TimerCallback& callback) {
    if (!counters) return;
    // Only marked here, because this may be called from a callback while UpdateTimer walks the
    // list by index.
    for (const auto& counter : *counters)
        if (counter->callback == callback) counter->isRemoved = true;
}

void Timer::StartTimer() {
    // Set before the callbacks run, so that a length change made by one of them already shifts the
    // elapsed times.
    _running = true;
    _totalPass = 0;
    _circlePass = 0;
    _circleCount = 0;
    if (!counters) return;
    const CounterList list = *counters;  // a callback may add or remove reports
    for (const auto& counter : list) {
        if (!counters) return;
        if (counter->isRemoved) continue;
        if (counter->Type != CounterType::Interval && counter->Type != CounterType::CircleInterval) continue;
        TimerCallback callback = counter->callback;
        Invoke(callback, StartValue(counter->Type));
    }
}

void Timer::Report(Counter& counter) {
    float value = 0;
    switch (counter.Type) {
        case CounterType::Interval: value = counter.Round(IntervalValue()); break;
        case CounterType::CircleInterval: value = counter.Round(CircleIntervalValue()); break;
        case CounterType::CircleComplete: {
            const float circles = std::trunc(_circlePass / _circleSec);
            // The cap holds the count to the circles that fit the total. With a circle of 3 s in
            // 10 s, a first update of 12 s spans 4 circles, but the report receives 3.
            value = std::min(circles, static_cast<float>(_maxCircleCount) - _circleCount);
            _circleCount += value;
            break;
        }
        case CounterType::Complete: value = counter.Round(_totalPass); break;
    }
    TimerCallback callback = counter.callback;
    Invoke(callback, value);
}

void Timer::UpdateTimer(float ticks) {
    // Ticks that arrive during a pause are dropped, not made up later.
    if (_pause) return;
    // Holds the timer until the end of the update, even if a callback releases the other
    // references to it.
    auto keep = shared_from_this();
    _totalPass += ticks;
    _circlePass += ticks;
    std::vector<Counter*> aside;
    // Fixed before the loop, so reports added by a callback wait for the next update.
    const size_t count = counters ? counters->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (!counters) return;
        // The copied pointer keeps the counter alive when its callback calls Remove or makes the
        // vector grow.
        std::shared_ptr<Counter> counter = (*counters)[i];
        if (counter->isRemoved) {
            aside.push_back(counter.get());
            continue;
        }
        counter->pass += ticks;
        // A counter reports at most once per update: with an interval of 1, a step of 3.5 s gives
        // one report and leaves 0.5.
        if (counter->pass < counter->interval) continue;
        Report(*counter);
        if (counter->interval <= 0)
            counter->pass = 0;  // a report on every update (a modulo by zero would end the reports)
        else if (counter->pass >= counter->interval)
            counter->pass = std::fmod(counter->pass, counter->interval);
    }
    // Wrapped only after the loop, because Report divides the full circle time to count the
    // circles that went by.
    if (_circlePass >= _circleSec) _circlePass = std::fmod(_circlePass, _circleSec);
    // Checked last, so completion reports go out before Remove drops the counters.
    if (_totalPass >= _totalSeconds) {
        Remove();
        return;
    }
    if (counters && !aside.empty()) {
        std::erase_if(*counters, [&](const std::shared_ptr<Counter>& c) {
            return std::find(aside.begin(), aside.end(), c.get()) != aside.end();
        });
    }
}

}  // namespace Molvek::Timer::Core
