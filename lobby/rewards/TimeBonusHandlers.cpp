/*
 * Counts down to the moment a time bonus can be collected, then calls the refresh callback. A new
 * record enters through Check, which arms the timer and raises the status event; the timer raises
 * a tick event each second and ends in OnCountDownComplete. The treasury and vault handlers differ
 * only in the record they read and the events they raise.
 */
#include "lobby/rewards/TimeBonusHandlers.h"

#include "core/EventManager.h"
#include "core/utility/RandomEx.h"

#include <utility>

namespace Pellarine::Lobby::TimeRewards {

using Common::Event::EventManager;
using Common::Event::EventTable::TimeRewardsUpdate;
using Molvek::Timer::Core::TimerCallback;

namespace {

// Without an event channel the event is dropped.
void Raise(TimeRewardsUpdate update, engine::ObjectArray payload) {
    if (auto* channel = EventManager::TimeRewardsEvent())
        channel->DispatchCallback(update, std::make_shared<engine::ObjectArray>(std::move(payload)));
}

}  // namespace

// The holder is kept by reference, so the handler sees each record its owner puts there; the
// holder must outlive the handler.
TimeBonusHandler::TimeBonusHandler(const TimelyStateHolder& state, std::function<void()> refresh, RemainTime remainTime,
                                   TimeRewardsUpdate tick, TimeRewardsUpdate statusChange)
    : state_(state), refresh_(std::move(refresh)), remainTime_(remainTime), tick_(tick), statusChange_(statusChange) {}

// False while no record has arrived; a remaining time of 0 or less means ready.
bool TimeBonusHandler::IsCanCollect() const { return state_ && remainTime_(*state_) < 1; }

// Readiness is read from the holder, not from the argument, so the holder must already have the
// new record. For example, at clock second 1000 with 300 left, NextCollectTime becomes 1300.
void TimeBonusHandler::Check(int32_t remainTime) {
    if (!IsCanCollect()) {
        NextCollectTime = static_cast<int32_t>(TimerEx::Add(0)) + remainTime;
        OnCountDown(NextCollectTime);
    }
    // Raised whether or not a countdown was started, so views also hear of a bonus that is ready.
    Raise(statusChange_, {});
}

void TimeBonusHandler::OnCountDown(int32_t nextCollectTime) {
    StopTimer();
    const int32_t left = TimerEx::CeilDiff(nextCollectTime);
    // A time already past, or a bonus already ready, asks for the refresh at once instead of
    // arming a timer.
    if (left < 0 || IsCanCollect()) {
        OnCountDownComplete(0);
        return;
    }
    // The random extra seconds put the refresh after the collect time, not on it.
    timer_ = TimerEx::Countdown(this, static_cast<float>(left + RandomEx::GetInt(1, 6)))
                 ->OnCompleted(TimerCallback::Bind(this, &TimeBonusHandler::OnCountDownComplete))
                 ->Start(0)
                 ->On1Second(TimerCallback::Bind(this, &TimeBonusHandler::OnRewardAdsCountDown));
}

// The timer is cleared before the refresh, so that a countdown started by the refresh is not
// removed here.
void TimeBonusHandler::OnCountDownComplete(float) {
    StopTimer();
    if (refresh_) refresh_();
}

void TimeBonusHandler::OnRewardAdsCountDown(float remaining) { Raise(tick_, {engine::Any(remaining)}); }

// Also run by the destructor: the callbacks are bound to this object, so they must be removed
// before it goes.
void TimeBonusHandler::StopTimer() {
    if (!timer_) return;
    timer_->Remove();
    timer_->RemoveEvent(TimerCallback::Bind(this, &TimeBonusHandler::OnCountDownComplete));
    timer_->RemoveEvent(TimerCallback::Bind(this, &TimeBonusHandler::OnRewardAdsCountDown));
    TimerEx::RemoveTimer(this);
    timer_.reset();
}

// A record without this bonus counts as 1 second left, which IsCanCollect's test for less than 1
// rejects.
TreasuryBonusHandler::TreasuryBonusHandler(const TimelyStateHolder& state, std::function<void()> refresh)
    : TimeBonusHandler(
          state, std::move(refresh),
          [](const DataStruct::BingoTimelyState& s) { return s.treasureBonus ? s.treasureBonus->remainTime : 1; },
          TimeRewardsUpdate::OnTreasuryRewardsCountDown, TimeRewardsUpdate::OnTreasuryRewardStatusChange) {}

VaultBonusHandler::VaultBonusHandler(const TimelyStateHolder& state, std::function<void()> refresh)
    : TimeBonusHandler(
          state, std::move(refresh),
          [](const DataStruct::BingoTimelyState& s) { return s.vaultBonus ? s.vaultBonus->remainTime : 1; },
          TimeRewardsUpdate::OnVaultRewardsCountDown, TimeRewardsUpdate::OnVaultRewardStatusChange) {}

}  // namespace Pellarine::Lobby::TimeRewards
