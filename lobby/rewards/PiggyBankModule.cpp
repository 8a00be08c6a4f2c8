/*
 * Turns piggy-bank replies from the server into pig states, countdowns and events. All three
 * requests run through Request, which stores the reply in ResultData, derives states and feedback
 * from it, and raises the state events last so that listeners find the module up to date. A full
 * pig gets a countdown; when it ends, the pig is flagged overdue and the status is fetched again,
 * and ResetRewards turns the flags into a reset request. A purchase sits in the preferences until
 * it is settled.
 */
#include "lobby/rewards/PiggyBankModule.h"

#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "lobby/rewards/RewardRequest.h"
#include "lobby/rewards/RewardRequests.h"
#include "net/WebService.h"

#include <cstdint>
#include <string>

using Common::Event::EventManager;
using Common::Event::EventTable::PiggyBankUpdate;
using engine::PlayerPrefs;
using TimerCallback = TimerEx::TimerCallback;
namespace DS = Pellarine::Lobby::DataStruct;

namespace {

void Raise(PiggyBankUpdate update, engine::ObjectArray payload) {
    if (auto* channel = EventManager::PiggyBankEvent()) channel->DispatchCallback(update, std::move(payload));
}

// Pads 7 to "07" and leaves 12 as it is; a negative value gets no padding.
std::string TwoDigits(int32_t value) { return (value < 10 && value >= 0 ? "0" : "") + std::to_string(value); }

}  // namespace

PiggyBankModule::~PiggyBankModule() {
    StopTimer(true);
    StopTimer(false);
    TimerEx::RemoveTimer(this);
}

engine::Coroutine PiggyBankModule::GetPiggyBankState() { return Request(Path::GetStatus, {}); }

engine::Coroutine PiggyBankModule::UpdatePiggyBankState(DS::RewardService_UpdatePiggyBankState_Request req) {
    return Request(Path::Command, std::move(req));
}

engine::Coroutine PiggyBankModule::ResetPiggyBankRewards(DS::RewardService_UpdatePiggyBankState_Request req) {
    return Request(Path::ResetStatus, std::move(req));
}

engine::Coroutine PiggyBankModule::Request(Path path, DS::RewardService_UpdatePiggyBankState_Request req) {
    // Shared, because the reply is filled in while this coroutine is suspended.
    auto reply = std::make_shared<std::optional<DS::RewardService_UpdatePiggyBankState_Response>>();
    if (path == Path::GetStatus)
        co_yield RewardRequest::Post("Piggybank/GetStatus", DS::RewardService_GetPiggyBankState_Request{}, reply,
                                     false);
    else
        co_yield RewardRequest::Post(path == Path::Command ? "Piggybank/Command" : "Piggybank/ResetStatus",
                                     std::move(req), reply);
    // Only the command path can settle a refused purchase; when it does, the reply goes no further
    // and ResultData keeps its earlier value.
    if (path == Path::Command &&
        RewardRequests::SettleRefusedPurchase((*reply)->statusCode(), [this] { ClearPiggyBankPurchaseTemp(); }))
        co_return;
    if (!RewardRequest::Succeeded(**reply)) co_return;
    // SetUpPiggyState and SetPiggyBankFeedback dereference piggyBankState unchecked, so a reply
    // without it must stop here.
    if (!(*reply)->piggyBankState) {
        RewardRequest::DataError();
        co_return;
    }
    // Const and shared, so ResultData and the event payloads refer to one reply that listeners
    // cannot alter through them.
    auto result = std::make_shared<const DS::RewardService_UpdatePiggyBankState_Response>(std::move(**reply));
    ResultData = result;
    // Cleared before the events: the panel's handler asks CheckUnfinishedPurchase and would send
    // the same receipt again if it were still stored.
    if (path == Path::Command) ClearPiggyBankPurchaseTemp();
    SetUpPiggyState();
    SetPiggyBankFeedback();
    // A command reply raises only the state event; the icon's event belongs to the status and
    // reset paths.
    if (path == Path::Command) {
        Raise(PiggyBankUpdate::OnPiggyBankStateResponse, {engine::Any(result)});
        co_return;
    }
    Raise(PiggyBankUpdate::OnResetTempAddValue, {});
    Raise(PiggyBankUpdate::OnPiggyBankStateResponse, {engine::Any(result)});
    Raise(PiggyBankUpdate::OnPiggyBankIconStateResponse, {engine::Any(result)});
    Raise(PiggyBankUpdate::OnPiggyBankGetMax, {});
}

void PiggyBankModule::SetUpPiggyState() {
    const DS::PiggyBankState& state = *ResultData->piggyBankState;
    // With min 0 and max 1000, 0 coins give state 0, 400 give 1 and 1000 give 2. Only a full pig
    // counts down; the other two states stop a timer left from before.
    const auto setUp = [this](int32_t coin, int32_t min, int32_t max, int32_t endTime, int32_t& pigState, bool silver) {
        if (coin == min) {
            pigState = 0;
            StopTimer(silver);
        } else if (coin < max) {
            pigState = 1;
            StopTimer(silver);
        } else {
            pigState = 2;
            CountDown(endTime, silver);
        }
    };
    setUp(state.silverPigCoin, state.silverPigMin, state.silverPigMax, state.silverPigTimeStamp, curSilverPigState,
          true);
    setUp(state.goldPigCoin, state.goldPigMin, state.goldPigMax, state.goldPigTimeStamp, curGoldPigState, false);
    // Runs after both pigs, since their overdue flags combine into one request.
    ResetRewards();
}

void PiggyBankModule::SetPiggyBankFeedback() {
    const DS::PiggyBankState& state = *ResultData->piggyBankState;
    // A rate of 150 over a unit of 100 gives 1.5; a zero unit keeps the previous value instead of
    // dividing by it.
    if (state.silverPigFeedback_unit != 0)
        silverPigFeedback =
            static_cast<float>(state.silverPigFeedback_rate) / static_cast<float>(state.silverPigFeedback_unit);
    if (state.goldPigFeedback_unit != 0)
        goldPigFeedback =
            static_cast<float>(state.goldPigFeedback_rate) / static_cast<float>(state.goldPigFeedback_unit);
}

// The value sent names the overdue pigs: 1 gold, 2 silver, 3 both, and 0 sends nothing.
void PiggyBankModule::ResetRewards() {
    if (isSilverPigOverdue && isGoldPigOverdue) {
        _resetRewards = 3;
    } else if (isSilverPigOverdue) {
        _resetRewards = 2;
    } else if (isGoldPigOverdue) {
        _resetRewards = 1;
    } else {
        _resetRewards = 0;
    }
    // Cleared before the request, because its reply runs through here again and would otherwise
    // ask for the same reset.
    isSilverPigOverdue = isGoldPigOverdue = false;
    if (_resetRewards == 0) return;
    DS::RewardService_UpdatePiggyBankState_Request req;
    req.piggyBankState.emplace();
    req.piggyBankState->state = 4;
    req.resetRewards = _resetRewards;
    RewardRequest::StartBound(ResetPiggyBankRewards(std::move(req)));
}

void PiggyBankModule::OnCountDownSilverPig(int32_t time) { CountDown(time, true); }
void PiggyBankModule::OnCountDownGoldPig(int32_t time) { CountDown(time, false); }
void PiggyBankModule::StopSilverPigTimer() { StopTimer(true); }
void PiggyBankModule::StopGoldPigTimer() { StopTimer(false); }

void PiggyBankModule::CountDown(int32_t time, bool silver) {
    (silver ? silverPigEndTime : goldPigEndTime) = time;
    const int32_t remaining = TimerEx::CeilDiff(time);
    // An end time already reached starts no timer. The flag waits for the next ResetRewards, which
    // SetUpPiggyState calls once both pigs are done.
    if (remaining <= 0) {
        (silver ? isSilverPigOverdue : isGoldPigOverdue) = true;
        return;
    }
    // Each successful reply with a full pig comes through here, so the old timer has to go before
    // its handle is overwritten.
    StopTimer(silver);
    std::shared_ptr<TimerEx::ITimer>& timer = silver ? _silverPigTimer : _goldPigTimer;
    timer = TimerEx::Countdown(this, static_cast<float>(remaining))
                ->OnCompleted(silver ? TimerCallback::Bind(this, &PiggyBankModule::SilverPigCountDownEnd)
                                     : TimerCallback::Bind(this, &PiggyBankModule::GoldPigCountDownEnd))
                ->On1Second(silver ? TimerCallback::Bind(this, &PiggyBankModule::SetSilverPigCountText)
                                   : TimerCallback::Bind(this, &PiggyBankModule::SetGoldPigCountText));
    timer->Start(0);
    // Raises the first text at once instead of leaving it to the one-second callback.
    if (silver)
        SetSilverPigCountText(static_cast<float>(remaining));
    else
        SetGoldPigCountText(static_cast<float>(remaining));
}

// Does nothing without a timer, so repeated calls are fine. The callbacks are bound to this
// module, hence the unbinding before the handle is dropped.
void PiggyBankModule::StopTimer(bool silver) {
    std::shared_ptr<TimerEx::ITimer>& timer = silver ? _silverPigTimer : _goldPigTimer;
    if (!timer) return;
    timer->Remove();
    timer->RemoveEvent(silver ? TimerCallback::Bind(this, &PiggyBankModule::SilverPigCountDownEnd)
                              : TimerCallback::Bind(this, &PiggyBankModule::GoldPigCountDownEnd));
    timer->RemoveEvent(silver ? TimerCallback::Bind(this, &PiggyBankModule::SetSilverPigCountText)
                              : TimerCallback::Bind(this, &PiggyBankModule::SetGoldPigCountText));
    timer.reset();
}

// The flag outlives the request: ResetRewards reads it when the reply arrives, and after a failed
// request it stays set for the next successful one.
void PiggyBankModule::SilverPigCountDownEnd(float) {
    isSilverPigOverdue = true;
    CoroutineV2::Single(GetPiggyBankState())->Start(nullptr);
}

void PiggyBankModule::GoldPigCountDownEnd(float) {
    isGoldPigOverdue = true;
    CoroutineV2::Single(GetPiggyBankState())->Start(nullptr);
}

void PiggyBankModule::SetSilverPigCountText(float t) {
    // Has to come before the payload is built, as it also writes isSilverPigLessADay.
    const std::string text = SetSilverPigTimerText(static_cast<int32_t>(t));
    Raise(PiggyBankUpdate::OnSilverPigCountDown, {engine::Any(text), engine::Any(isSilverPigLessADay)});
}

void PiggyBankModule::SetGoldPigCountText(float t) {
    const std::string text = SetGoldPigTimerText(static_cast<int32_t>(t));
    Raise(PiggyBankUpdate::OnGoldPigCountDown, {engine::Any(text), engine::Any(isGoldPigLessADay)});
}

std::string PiggyBankModule::SetSilverPigTimerText(int32_t time) { return TimerText(time, isSilverPigLessADay); }
std::string PiggyBankModule::SetGoldPigTimerText(int32_t time) { return TimerText(time, isGoldPigLessADay); }

// From one day up only whole days are given: 200000 gives "2". Below that, 3725 gives 1 hour, 62 -
// 60 = 2 minutes and 3725 - 3720 = 5 seconds, so "01:02:05".
std::string PiggyBankModule::TimerText(int32_t time, bool& lessADay) {
    if (time >= 86400) {
        lessADay = false;
        return std::to_string(time / 86400);
    }
    lessADay = true;
    const int32_t hours = time / 3600;
    const int32_t minutes = time / 60 - hours * 60;
    const int32_t seconds = time - time / 60 * 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

bool PiggyBankModule::CheckUnfinishedPurchase() const {
    const std::string receipt = PiggyBankReceiptTemp();
    if (receipt.empty()) return false;
    engine::Log::Info("PiggyBankModule", "[PiggyBankModule]:有尚未完成交易的訂單" + receipt);
    return true;
}

// The pig being bought is not among these values; PigBase::Buy stores it under PiggyBankBreak
// before it calls the store.
void PiggyBankModule::SavePurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                                       int32_t ProductType) {
    PlayerPrefs::SetString(PiggyBankReceipt, Receipt);
    PlayerPrefs::SetString(PiggyBankSignature, Signature);
    PlayerPrefs::SetInt(PiggyBankProductIndex, ProductIndex);
    PlayerPrefs::SetInt(PiggyBankProductType, ProductType);
}

// Drops the stored pig mark too, while salePig in memory keeps its value.
void PiggyBankModule::ClearPiggyBankPurchaseTemp() {
    PlayerPrefs::SetString(PiggyBankReceipt, "");
    PlayerPrefs::SetString(PiggyBankSignature, "");
    PlayerPrefs::SetInt(PiggyBankProductIndex, 0);
    PlayerPrefs::SetInt(PiggyBankProductType, 0);
    PlayerPrefs::SetInt(PiggyBankBreak, 0);
}

std::string PiggyBankModule::PiggyBankReceiptTemp() { return PlayerPrefs::GetString(PiggyBankReceipt, ""); }
std::string PiggyBankModule::PiggyBankSignatureTemp() { return PlayerPrefs::GetString(PiggyBankSignature, ""); }
int32_t PiggyBankModule::PiggyBankProductIndexTemp() { return PlayerPrefs::GetInt(PiggyBankProductIndex, 0); }
int32_t PiggyBankModule::PiggyBankProductTypeTemp() { return PlayerPrefs::GetInt(PiggyBankProductType, 0); }
int32_t PiggyBankModule::PiggyBankBreakTemp() { return PlayerPrefs::GetInt(PiggyBankBreak, 0); }
void PiggyBankModule::SetPiggyBankBreakTemp(int32_t pig) { PlayerPrefs::SetInt(PiggyBankBreak, pig); }
