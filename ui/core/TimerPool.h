#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Pellarine::Lobby::Times {

// Reusable one-shot timers: a request takes an idle timer, which goes back to the idle queue
// after it fires or is cancelled. Ids name timer objects, so one id serves many requests.
class TimerPool {
public:
    class Timer {
    public:
        std::function<void(Timer*)> OnRecycle;
        float Counter = 0;
        float Duration = 0;
        int32_t Id = 0;
        std::function<void()> CallBack;
        bool IgnoreTimeScale = false;

        void TimeStart(float duration, std::function<void()> cb, bool ignoreTimeScale);
        void Cancel();
        float DeltaTime() const;

    private:
        friend class TimerPool;
        bool waitingRemove_ = false;  // recycled once per use
    };

    explicit TimerPool(int32_t preCreate);
    TimerPool(const TimerPool&) = delete;
    TimerPool& operator=(const TimerPool&) = delete;

    int32_t TimeStart(float duration, std::function<void()> cb, bool ignoreTimeScale);
    void CancelTime(int32_t id);
    Timer* NewTimer(bool enqueue);
    void OnRecycle(Timer* timer);
    // A callback may start and cancel timers: a timer started during the step first advances in
    // the next one.
    void Update();

    size_t runningCount() const { return _handler.size(); }
    size_t idleCount() const { return _unUsePool.size(); }
    int32_t totalCount() const { return _totalCount; }

private:
    Timer* Running(int32_t id) const;

    std::vector<std::unique_ptr<Timer>> timers_;  // owns every timer ever made
    std::deque<Timer*> _unUsePool;
    std::deque<Timer*> _waitRemovePool;
    std::vector<Timer*> _handler;  // running timers, in start order
    int32_t _totalCount = 0;
    Timer* _tmpTimer = nullptr;
    std::vector<Timer*> stepping_;  // the running timers as a step began; kept for its capacity
};

}  // namespace Pellarine::Lobby::Times
