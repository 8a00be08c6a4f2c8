/*
 * Counts down reusable timers and calls each one's callback once its duration is reached. A timer
 * moves from the idle queue to the running list on start, to the removal queue when it fires or is
 * cancelled, and back to the idle queue at the end of Update. Until then it cannot be handed to a
 * new request.
 */
#include "ui/core/TimerPool.h"

#include "engine/loop/Time.h"

#include <algorithm>

namespace Pellarine::Lobby::Times {

void TimerPool::Timer::TimeStart(float duration, std::function<void()> cb, bool ignoreTimeScale) {
    Counter = 0;
    Duration = duration;
    CallBack = std::move(cb);
    IgnoreTimeScale = ignoreTimeScale;
}

void TimerPool::Timer::Cancel() {
    CallBack = nullptr;
    // A timer queued twice would enter the idle queue twice and could then serve two requests at
    // once.
    if (waitingRemove_) return;
    waitingRemove_ = true;
    if (OnRecycle) OnRecycle(this);
}

float TimerPool::Timer::DeltaTime() const {
    return IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

TimerPool::TimerPool(int32_t preCreate) {
    for (int32_t i = 0; i < preCreate; ++i) NewTimer(true);
}

TimerPool::Timer* TimerPool::NewTimer(bool enqueue) {
    auto timer = std::make_unique<Timer>();
    // Ids start at 1, so 0 is not the id of a pooled timer.
    timer->Id = ++_totalCount;
    timer->OnRecycle = [this](Timer* t) { OnRecycle(t); };
    Timer* made = timer.get();
    timers_.push_back(std::move(timer));
    if (enqueue) _unUsePool.push_back(made);
    return made;
}

void TimerPool::OnRecycle(Timer* timer) { _waitRemovePool.push_back(timer); }

TimerPool::Timer* TimerPool::Running(int32_t id) const {
    auto it = std::find_if(_handler.begin(), _handler.end(), [id](const Timer* t) { return t->Id == id; });
    return it == _handler.end() ? nullptr : *it;
}

int32_t TimerPool::TimeStart(float duration, std::function<void()> cb, bool ignoreTimeScale) {
    if (_unUsePool.empty()) {
        _tmpTimer = NewTimer(false);
    } else {
        _tmpTimer = _unUsePool.front();
        _unUsePool.pop_front();
    }
    // Still true from the previous use; left so, Update would skip the timer.
    _tmpTimer->waitingRemove_ = false;
    _handler.push_back(_tmpTimer);
    _tmpTimer->TimeStart(duration, std::move(cb), ignoreTimeScale);
    return _tmpTimer->Id;
}

void TimerPool::CancelTime(int32_t id) {
    if (Timer* timer = Running(id)) timer->Cancel();
}

void TimerPool::Update() {
    // Callbacks may append to `_handler`, which can invalidate its iterators, so the loop walks a
    // copy.
    stepping_.assign(_handler.begin(), _handler.end());
    for (Timer* timer : stepping_) {
        // Cancelled (and perhaps restarted) by an earlier callback of this step.
        if (timer->waitingRemove_ || !timer->CallBack) continue;
        timer->Counter += timer->DeltaTime();
        // With a duration of 0.25 and steps of 0.1, the counter passes 0.1 and 0.2 and the timer
        // fires at 0.3.
        if (timer->Counter < timer->Duration) continue;
        std::function<void()> callback = std::move(timer->CallBack);
        timer->CallBack = nullptr;
        // Marked before the callback runs, so a callback that cancels its own id does not queue
        // the timer again.
        timer->waitingRemove_ = true;
        OnRecycle(timer);
        callback();
    }
    stepping_.clear();
    while (!_waitRemovePool.empty()) {
        Timer* timer = _waitRemovePool.front();
        _waitRemovePool.pop_front();
        std::erase(_handler, timer);
        _unUsePool.push_back(timer);
    }
}

}  // namespace Pellarine::Lobby::Times
