/*
 * Asks the server when the next video is due, counts down to that time and claims the reward of a
 * watched one. A status check stores its answer as a time, SetCountDown turns that into IsReady
 * and a timer, and the timer's end starts the next check. OnVideoWatched records the debt in the
 * preferences before GetAdsRewards claims it; a claim without an answer waits for OnNetworkPoll to
 * try again.
 */
#include "lobby/rewards/RewardAdsHandler.h"

#include "app/CSMessage.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "core/utility/RandomEx.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "data/models/ResourceManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/NetParse.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardRequest.h"
#include "net/DataStruct/RewardService.h"
#include "net/WebService.h"

#include <memory>

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using engine::PlayerPrefs;
using Pellarine::Lobby::WebService;
using TimerCallback = TimerEx::TimerCallback;
namespace DS = Pellarine::Lobby::DataStruct;

namespace {

bool Connected() { return WebService::Instance().IsConnectToServer(); }

int32_t ServerNow() { return static_cast<int32_t>(TimerEx::Add(0)); }

}  // namespace

// Both timers call back into this object, so they are stopped before it goes.
RewardAdsHandler::~RewardAdsHandler() {
    StopTimer();
    StopNetworkPoll();
    TimerEx::RemoveTimer(this);
}

// Reads 0 while nothing is stored, a time long past, so the video then counts as due.
int32_t RewardAdsHandler::_nextTime() { return PlayerPrefs::GetInt(NextTimeKey, 0); }
void RewardAdsHandler::SetNextTime(int32_t time) { PlayerPrefs::SetInt(NextTimeKey, time); }
bool RewardAdsHandler::HasUnclaimedVideo() { return PlayerPrefs::GetInt(UnclaimedKey, 0) != 0; }

void RewardAdsHandler::Initialize() {
    RewardRequest::StartBound(CheckRewardAdsStatus());
    if (HasUnclaimedVideo()) AwaitNetwork();
}

engine::Coroutine RewardAdsHandler::CheckRewardAdsStatus() {
    if (!Connected()) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(1204));
        co_return;
    }
    auto reply = std::make_shared<std::optional<DS::RewardService_CheckUnityAdsReward_Response>>();
    co_yield RewardRequest::Post("RewardService/CheckUnityAdsReward", DS::RewardService_CheckUnityAdsReward_Request{},
                                 reply);
    // The reply holds seconds to wait, stored as a point in server time: 300 received at 10000
    // becomes 10300. A failed reply leaves the stored time alone, and SetCountDown works from
    // that.
    if (RewardRequest::Succeeded(**reply)) SetNextTime(ServerNow() + (*reply)->timestamp);
    SetCountDown();
}

void RewardAdsHandler::SetCountDown() {
    const int32_t d = TimerEx::CeilDiff(_nextTime());
    // Set before the event below, so a listener that reads it sees the new state.
    IsReady = d < 1;
    if (d > 0) OnCountDown(_nextTime());
    EventManager::RaiseLobby(LobbyUpdate::OnRewardAdsStatusChange);
}

// The old countdown is stopped first, so at most one runs. With d at 10 the new one lasts 11 to 39
// seconds; a time already due skips the timer and goes straight to the check.
void RewardAdsHandler::OnCountDown(int32_t nextTime) {
    StopTimer();
    const int32_t d = TimerEx::CeilDiff(nextTime);
    if (d < 1) {
        OnCountDownComplete(0);
        return;
    }
    // The server's time and a random 1 to 29 seconds more, so the check at its end finds the
    // video due; the label counts the whole of it.
    const float length = static_cast<float>(d + RandomEx::GetInt(1, 30));
    _timer = TimerEx::Countdown(this, length)
                 ->OnCompleted(TimerCallback::Bind(this, &RewardAdsHandler::OnCountDownComplete))
                 ->On1Second(TimerCallback::Bind(this, &RewardAdsHandler::OnRewardAdsCountDown));
    _timer->Start(0);
    GetNowCountTime = length;
    // The label shows the new countdown at once, not at its first tick.
    EventManager::RaiseLobby(LobbyUpdate::OnRewardAdsCountDown, {engine::Any(GetNowCountTime)});
}

void RewardAdsHandler::OnRewardAdsCountDown(float time) {
    EventManager::RaiseLobby(LobbyUpdate::OnRewardAdsCountDown, {engine::Any(time)});
    GetNowCountTime = time;
}

// The label reads 0 as the check goes out, whatever the last tick left on it.
void RewardAdsHandler::OnCountDownComplete(float) {
    StopTimer();
    OnRewardAdsCountDown(0);
    RewardRequest::StartBound(CheckRewardAdsStatus());
}

void RewardAdsHandler::StopTimer() {
    if (!_timer) return;
    _timer->Remove();
    // These bindings have to match the ones made in OnCountDown; a callback added there needs its
    // removal here.
    _timer->RemoveEvent(TimerCallback::Bind(this, &RewardAdsHandler::OnCountDownComplete));
    _timer->RemoveEvent(TimerCallback::Bind(this, &RewardAdsHandler::OnRewardAdsCountDown));
    _timer.reset();
}

void RewardAdsHandler::SetRewardAdsNextTime() {
    int32_t minutes = 0;
    if (TableManager::ContainsTable("#config"))
        if (const auto* row = CSSettingsV3::Config()->Item(7)) engine::NetParse::TryParse(row->Value, minutes);
    const int32_t period = static_cast<int16_t>(minutes) * 60;
    // A missing table or row leaves 0 minutes. Returning here also keeps the remainder below from
    // dividing by zero.
    if (period <= 0) return;
    const int32_t now = ServerNow();
    // The next multiple of the period after now: with 10 minutes, 1000 gives 1000 - 400 + 600 =
    // 1200, and exactly 1200 gives 1800.
    SetNextTime(now - now % period + period);
}

void RewardAdsHandler::OnVideoWatched() {
    playing_ = false;
    PlayerPrefs::SetInt(UnclaimedKey, 1);
    RewardRequest::StartBound(GetAdsRewards());
}

engine::Coroutine RewardAdsHandler::GetAdsRewards() {
    // claiming_ stays set while the request is out, so a second call cannot claim the same video
    // again.
    if (claiming_ || !HasUnclaimedVideo()) co_return;
    if (!Connected()) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(1204));
        AwaitNetwork();
        co_return;
    }
    claiming_ = true;
    auto reply = std::make_shared<std::optional<DS::RewardService_GetUnityAdsReward_Response>>();
    co_yield RewardRequest::Post("RewardService/GetUnityAdsReward", DS::RewardService_GetUnityAdsReward_Request{},
                                 reply);
    claiming_ = false;
    const int32_t code = (*reply)->statusCode();
    if (!RewardRequest::Succeeded(**reply)) {
        // No answer: the video stays owed. A refusal is the server's word: nothing is owed.
        if (LobbyStatus::IsNoReply(code))
            AwaitNetwork();
        else
            PlayerPrefs::SetInt(UnclaimedKey, 0);
        co_return;
    }
    PlayerPrefs::SetInt(UnclaimedKey, 0);
    StopNetworkPoll();
    const RewardFx::Rows rewards = (*reply)->rewards.value_or(RewardFx::Rows{});
    // The callback holds its own copy of the list, as it may run after this coroutine has ended.
    // The first amount is only shown, while the whole list is credited; an amount of 0 still
    // credits, since RewardFx then runs the callback at once.
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), RewardFx::firstAmount(rewards), RewardFXType::AD,
                       [rewards] { ResourceManager::AddResourceItemsFromServer(rewards); });
    SetNextTime(ServerNow() + (*reply)->timeStamp);
    SetCountDown();
    if (const auto& send = LobbyPanelHooks::Instance().sendVideoAds) send();
}

void RewardAdsHandler::AwaitNetwork() {
    if (networkPoll_) return;
    networkPoll_ = TimerEx::OnTimer(this, 1.0f, TimerCallback::Bind(this, &RewardAdsHandler::OnNetworkPoll));
}

void RewardAdsHandler::OnNetworkPoll(float) {
    if (!Connected() || claiming_) return;
    // Stopped before the claim starts, so a claim that fails again can set a new poll:
    // AwaitNetwork does nothing while one exists.
    StopNetworkPoll();
    RewardRequest::StartBound(GetAdsRewards());
}

void RewardAdsHandler::StopNetworkPoll() {
    if (!networkPoll_) return;
    networkPoll_->Remove();
    networkPoll_->RemoveEvent(TimerCallback::Bind(this, &RewardAdsHandler::OnNetworkPoll));
    networkPoll_.reset();
}
