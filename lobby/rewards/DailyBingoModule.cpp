/*
 * Queries and updates the daily bingo, keeps the last usable reply and tells the lobby about it.
 * Both requests wait for the answer, check and store it, then run SetupState. A state 0 reply
 * starts a countdown there, and its end sends the query again, so the module keeps itself current.
 * Each reply is stored as a new const object, so whoever holds an earlier one sees no change in
 * it.
 */
#include "lobby/rewards/DailyBingoModule.h"

#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/CSGameConfig.h"
#include "lobby/rewards/RewardRequests.h"

using Common::Data::CSGameConfig;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Molvek::Timer::Core::TimerCallback;

namespace {

// State 0 counts down to the next query, 6 clears the stored purchase, and 7 is the highest state
// accepted.
constexpr int32_t kOver = 0;
constexpr int32_t kSettled = 6;
constexpr int32_t kLastState = 7;

}  // namespace

bool DailyBingoModule::IsUsable(const Response& reply) {
    if (!reply.dailyBingoState) return false;
    const RewardRecords::DailyBingoState& state = *reply.dailyBingoState;
    if (state.state < kOver || state.state > kLastState) return false;
    const bool drawn = state.state == 3 || state.state == 5 || state.state == 7;
    if (!drawn) return true;
    // The ball of a drawn state must be a valid index into weightPara: with 10 entries, ball 9
    // passes and ball 10 makes the whole reply unusable.
    return state.weightPara && state.bingoBall >= 0 && static_cast<size_t>(state.bingoBall) < state.weightPara->size();
}

bool DailyBingoModule::Store(const Response& reply) {
    if (!IsUsable(reply)) {
        // ResultData is left alone, so the last usable reply stays in force.
        RewardRequests::DataError();
        return false;
    }
    ResultData = std::make_shared<const Response>(reply);
    return true;
}

engine::Coroutine DailyBingoModule::GetDailyBingoState() {
    // A state query runs behind the screen as it stands; only a move the player makes holds input.
    auto call = LobbyCall<Response>::Post("RewardService/GetDailyBingoState",
                                          RewardRecords::RewardService_GetDailyBingoState_Request{}, false);
    while (!call->arrived) co_yield nullptr;
    if (!RewardRequests::Succeeded(call) || !Store(call->reply)) co_return;
    // The second value tells listeners the source: false for a query, true for an update.
    EventManager::RaiseLobby(LobbyUpdate::OnDailyBingoStateResponse, {engine::Any(ResultData), engine::Any(false)});
    SetupState();
}

engine::Coroutine DailyBingoModule::UpdateDailyBingoState(Request req, bool isCloseRemind) {
    auto call = LobbyCall<Response>::Post("RewardService/UpdateDailyBingoState", req);
    while (!call->arrived) co_yield nullptr;
    const bool paid = req.receipt && !req.receipt->empty();
    // Only a request that carried a receipt can end here, ahead of the general failure check.
    if (paid && RewardRequests::SettleRefusedPurchase(call->status, &CSGameConfig::ClearDailyBingoPurchaseTemp))
        co_return;
    if (!RewardRequests::Succeeded(call) || !Store(call->reply)) co_return;
    // Closing the reminder does not announce this reply; a new query is started, and its event
    // reaches the listeners instead.
    if (isCloseRemind)
        CoroutineV2::StartCoroutine(GetDailyBingoState());
    else
        EventManager::RaiseLobby(LobbyUpdate::OnDailyBingoStateResponse, {engine::Any(ResultData), engine::Any(true)});
    SetupState();
}

bool DailyBingoModule::CheckUnfinishedPurchase() const { return !CSGameConfig::DailyBingoReceiptTemp().empty(); }

void DailyBingoModule::SetupState() {
    if (!ResultData || !ResultData->dailyBingoState) return;
    const int32_t state = ResultData->dailyBingoState->state;
    if (state == kSettled) CSGameConfig::ClearDailyBingoPurchaseTemp();
    if (state != kOver) {
        quickAsks_ = 0;
        return;
    }
    // The timeStamp is used as a number of seconds left, not as a time of day.
    OnCountDown(ResultData->timeStamp);
}

void DailyBingoModule::OnCountDown(int32_t time) {
    // The state is still 0 with no time left, so a countdown would end at once; the query is
    // repeated with growing waits instead.
    if (time < 1) {
        AskAgainSoon();
        return;
    }
    quickAsks_ = 0;
    StopTimer();
    timer_ = TimerEx::Countdown(this, static_cast<float>(time))
                 ->OnCompleted(TimerCallback::Bind(this, &DailyBingoModule::CountDownEnd))
                 ->On1Second(TimerCallback::Bind(this, &DailyBingoModule::SetCountText))
                 ->Start(0);
}

void DailyBingoModule::AskAgainSoon() {
    if (quickAsks_ >= MostQuickAsks) return;
    // The waits double: 1, 2, 4, then 8 seconds, for as long as MostQuickAsks allows. A reply with
    // time left, or with another state, starts the series over.
    const float wait = static_cast<float>(1 << quickAsks_);
    ++quickAsks_;
    StopTimer();
    timer_ = TimerEx::Countdown(this, wait)
                 ->OnCompleted(TimerCallback::Bind(this, &DailyBingoModule::CountDownEnd))
                 ->Start(0);
}

void DailyBingoModule::CountDownEnd(float) { CoroutineV2::StartCoroutine(GetDailyBingoState()); }

void DailyBingoModule::SetCountText(float remaining) {
    EventManager::RaiseLobby(LobbyUpdate::OnDailyBingoCountDown, {engine::Any(remaining)});
}

// Called before each new countdown so that only one is live. Both bindings are dropped, although
// the quick-ask timer sets just the first.
void DailyBingoModule::StopTimer() {
    if (!timer_) return;
    timer_->Remove();
    timer_->RemoveEvent(TimerCallback::Bind(this, &DailyBingoModule::CountDownEnd));
    timer_->RemoveEvent(TimerCallback::Bind(this, &DailyBingoModule::SetCountText));
    TimerEx::RemoveTimer(this);
    timer_.reset();
}
