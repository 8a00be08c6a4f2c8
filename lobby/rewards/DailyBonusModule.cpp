/*
 * Runs a loop of status request and countdown for the daily bonus. A good reply stores the day and
 * status and, given a positive interval, starts a timer that reports the time left every second.
 * When it runs out, either the lobby views are told or the server is asked again, which can start
 * the next round.
 */
#include "lobby/rewards/DailyBonusModule.h"

#include "app/PlayerPrefsName.h"
#include "app/lobby/LobbyController.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "core/utility/RandomEx.h"
#include "data/models/CSGameConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/rewards/RewardRequests.h"
#include "net/DataStruct/RewardService.h"

using namespace Pellarine::Lobby::DataStruct;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Molvek::Timer::Core::TimerCallback;

engine::Coroutine DailyBonusModule::GetDailyBounsStatus(bool showMask) {
    RewardService_CheckDailyReward_Request request;
    request.account = engine::PlayerPrefs::GetString(PlayerPrefsName::Account, "");
    auto call =
        LobbyCall<RewardService_CheckDailyReward_Response>::Post("RewardService/CheckDailyReward", request, showMask);
    while (!call->arrived) co_yield nullptr;
    if (!RewardRequests::Succeeded(call)) co_return;
    const RewardService_CheckDailyReward_Response& reply = call->reply;
    // The panel has one slot per day of the cycle.
    if (reply.currentDay < 1 || reply.currentDay > DaysOfCycle) {
        RewardRequests::DataError();
        co_return;
    }
    day_ = reply.currentDay;
    getStatus_ = reply.rewardStatus;
    OnCountDown(reply.rewardInterval);
    Common::Data::CSGameConfig::SetDailyBounsPopFlag(!reply.rewardStatus);
}

// An interval of 60 runs for 63 or 64 seconds. The old timer is stopped first so that two never
// run together.
void DailyBonusModule::OnCountDown(int32_t time) {
    if (time <= 0) return;
    StopTimer();
    dailyBounsTimer_ = TimerEx::Countdown(this, static_cast<float>(time + RandomEx::GetInt(3, 5)))
                           ->OnCompleted(TimerCallback::Bind(this, &DailyBonusModule::OnCountDownComplete))
                           ->Start(0)
                           ->On1Second(TimerCallback::Bind(this, &DailyBonusModule::SetCountText));
}

void DailyBonusModule::SetData(int32_t day, bool state, int32_t timer) {
    day_ = day;
    getStatus_ = state;
    OnCountDown(timer);
}

// Does nothing without a timer, so it can be called repeatedly; the reset at the end is what makes
// IsCountingDown false.
void DailyBonusModule::StopTimer() {
    if (!dailyBounsTimer_) return;
    dailyBounsTimer_->Remove();
    dailyBounsTimer_->RemoveEvent(TimerCallback::Bind(this, &DailyBonusModule::OnCountDownComplete));
    TimerEx::RemoveTimer(this);
    dailyBounsTimer_.reset();
}

void DailyBonusModule::SetCountText(float remaining) {
    EventManager::RaiseLobby(LobbyUpdate::OnDailyBonusCountDown, {engine::Any(remaining)});
}

// The finished timer is dropped first, so IsCountingDown is already false when the views hear of
// it or the new request goes out.
void DailyBonusModule::OnCountDownComplete(float) {
    StopTimer();
    if (LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY &&
        Common::Data::CSGameConfig::DailyBounsPopFlag()) {
        EventManager::RaiseLobby(LobbyUpdate::OnDailyBonusCountDownComplete);
        return;
    }
    CoroutineV2::StartCoroutine(GetDailyBounsStatus());
}
