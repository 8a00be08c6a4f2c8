#pragma once

#include "core/timer/TimerEx.h"
#include "data/models/IGameModule.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <memory>

// The daily bonus of a seven-day login cycle, as the lobby server last reported it: the day, whether
// today's bonus is collected, and the countdown to the next status request.
class DailyBonusModule : public IGameModule {
public:
    static constexpr int32_t DaysOfCycle = 7;

    ~DailyBonusModule() override { StopTimer(); }

    int32_t Day() const { return day_; }
    bool GetStatus() const { return getStatus_; }

    // Asks "RewardService/CheckDailyReward"; a success stores the day and status, restarts the
    // countdown and sets the pop-up flag while today's bonus waits. A day outside the cycle is a
    // data error and changes nothing.
    engine::Coroutine GetDailyBounsStatus(bool showMask = true);
    // A countdown of `time` seconds plus 3 or 4; nothing for 0 or less (a running one goes on).
    void OnCountDown(int32_t time);
    void SetData(int32_t day, bool state, int32_t timer);
    void StopTimer();
    void SetCountText(float remaining);
    // In the lobby with today's bonus waiting: tells the views; otherwise asks the server again.
    void OnCountDownComplete(float);
    bool IsCountingDown() const { return dailyBounsTimer_ != nullptr; }

    void Initialize() override {}
    void Clear() override { StopTimer(); }

private:
    std::shared_ptr<TimerEx::ITimer> dailyBounsTimer_;
    int32_t day_ = 0;
    bool getStatus_ = false;
};
