/*
 * Fetches the big wheel's state from the server, checks it, keeps it and tells the listeners. The
 * status and command calls all run through Request, which differs only in the body it posts and
 * the event it raises. A reply is stored, and the bet figures worked out from it, before the event
 * goes out, so listeners that read the module see the new state. A failed or unusable reply raises
 * no event and leaves the last state in place.
 */
#include "lobby/rewards/BigWheelModule.h"

#include "core/EventManager.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetParse.h"
#include "lobby/rewards/RewardRequest.h"

#include <cstdint>
#include <memory>

using Common::Event::EventManager;
using Common::Event::EventTable::BigWheelUpdate;
using engine::PlayerPrefs;
namespace DS = Pellarine::Lobby::DataStruct;

namespace {

// A missing table, a missing row and a value that does not parse all give 0, so callers cannot
// tell them from a stored 0.
int32_t ConfigNumber(int32_t id) {
    if (!TableManager::ContainsTable("#config")) return 0;
    const auto* row = CSSettingsV3::Config()->Item(id);
    int32_t value = 0;
    if (!row || !engine::NetParse::TryParse(row->Value, value)) return 0;
    return value;
}

}  // namespace

int32_t BigWheelModule::HotSlotGameID() { return ConfigNumber(50); }
int32_t BigWheelModule::BigWheelUnlockGrade() { return ConfigNumber(51); }

int32_t BigWheelModule::SlotGameLastGameIdTemp() { return PlayerPrefs::GetInt(SlotGameLastGameIdTempKey, 0); }

void BigWheelModule::SetSlotGameLastGameIdTemp(int32_t gameId) {
    PlayerPrefs::SetInt(SlotGameLastGameIdTempKey, gameId);
}

engine::Coroutine BigWheelModule::GetBigWheelState() { return Request("Bigwheel/GetStatus", {}, Raise::State); }

engine::Coroutine BigWheelModule::GetBigWheelIconState() { return Request("Bigwheel/GetStatus", {}, Raise::Icon); }

engine::Coroutine BigWheelModule::UpdateBigWheelState(DS::RewardService_UpdateBigWheelState_Request req) {
    return Request("Bigwheel/Command", std::move(req), Raise::Command);
}

// The path is kept as a bare pointer across the waits, so callers pass string literals. The req
// argument is used only for Raise::Command; the other two post an empty status request.
engine::Coroutine BigWheelModule::Request(const char* path, DS::RewardService_UpdateBigWheelState_Request req,
                                          Raise raise) {
    auto reply = std::make_shared<std::optional<DS::RewardService_UpdateBigWheelState_Response>>();
    if (raise == Raise::Command)
        co_yield RewardRequest::Post(path, std::move(req), reply);
    else
        co_yield RewardRequest::Post(path, DS::RewardService_GetBigWheelState_Request{}, reply);
    if (!RewardRequest::Succeeded(**reply)) co_return;
    if (!IsUsable(**reply)) {
        engine::Log::Warning("BigWheelModule", "a big wheel reply whose indices or steps do not fit its wheel");
        RewardRequest::DataError();
        co_return;
    }
    // The stored state and the event share this one immutable object. BigWheelPanel asks the event
    // for exactly this pointer type, so a change here has to be made there too.
    auto result = std::make_shared<const DS::RewardService_UpdateBigWheelState_Response>(std::move(**reply));
    SetResultData(result);
    auto* channel = EventManager::BigWheelEvent();
    if (!channel) co_return;
    if (raise == Raise::Icon)
        channel->DispatchCallback(BigWheelUpdate::OnBigWheelIconStateResponse, engine::ObjectArray{});
    else
        channel->DispatchCallback(BigWheelUpdate::OnBigWheelStateResponse,
                                  engine::ObjectArray{engine::Any(result), engine::Any(raise == Raise::Command)});
}

// Guards the unchecked indexing done later: the bet step calculation here and the panel's state 4
// layout. From state 2 on a multiplier must have been reached, and states 4 and 6 need a stop
// segment inside wheelScore.
bool BigWheelModule::IsUsable(const DS::RewardService_UpdateBigWheelState_Response& reply) {
    if (!reply.bigWheelState) return false;
    const DS::BigWheelState& wheel = *reply.bigWheelState;
    const size_t multiples = wheel.wheelMultiple ? wheel.wheelMultiple->size() : 0;
    const size_t targets = wheel.targetBetAmount ? wheel.targetBetAmount->size() : 0;
    const size_t segments = wheel.wheelScore ? wheel.wheelScore->size() : 0;
    if (multiples <= TopMultipleIndex || targets <= TopMultipleIndex || wheel.state < 0) return false;
    if (wheel.multipleIndex < -1 || wheel.multipleIndex > TopMultipleIndex) return false;
    if (wheel.state >= 2 && wheel.multipleIndex < 0) return false;
    if ((wheel.state == 4 || wheel.state == 6) &&
        (wheel.scoreIndex < 0 || static_cast<size_t>(wheel.scoreIndex) >= segments))
        return false;
    // The fill divides by the step being filled.
    return wheel.multipleIndex == TopMultipleIndex ||
           (*wheel.targetBetAmount)[static_cast<size_t>(wheel.multipleIndex + 1)] > 0;
}

void BigWheelModule::SetResultData(std::shared_ptr<const DS::RewardService_UpdateBigWheelState_Response> reply) {
    resultData_ = std::move(reply);
    if (resultData_ && IsUsable(*resultData_)) CalculateBetPercentage(resultData_->bigWheelState->multipleIndex);
}

// Needs a stored reply that passed IsUsable, as the lists are read without a check. Past index 3
// there is no next step, and 1 stands in as a divisor that is not zero.
void BigWheelModule::SetNextTargetBetAmount(int32_t multipleIndex) {
    const auto& targets = *resultData_->bigWheelState->targetBetAmount;
    nextTargetBetAmount_ = multipleIndex > 3 ? 1 : targets.at(static_cast<size_t>(multipleIndex + 1));
}

// Sums the steps already completed: with steps 100, 200, 300 and index 1 it gives 300. The sum
// runs in unsigned numbers so that an overflow wraps instead of being undefined.
void BigWheelModule::SetSubBetAmount(int32_t multipleIndex) {
    const auto& targets = *resultData_->bigWheelState->targetBetAmount;
    subBetAmount = 0;
    if (multipleIndex < 0 || multipleIndex > 3) return;
    for (int32_t k = 0; k <= multipleIndex; ++k)
        subBetAmount = static_cast<int64_t>(static_cast<uint64_t>(subBetAmount) +
                                            static_cast<uint64_t>(targets.at(static_cast<size_t>(k))));
}

// The bet amount counts from the start of the wheel while the targets are single steps, so
// completed steps are taken off first. With steps 100, 200, 300, index 1 and 450 bet, 150 of 300
// remain counted and the fill is 0.5. At the top the fill is 1 and the whole amount is kept.
// Without a usable state the old figures stay.
void BigWheelModule::CalculateBetPercentage(int32_t multipleIndex) {
    if (!resultData_ || !IsUsable(*resultData_)) return;
    SetNextTargetBetAmount(multipleIndex);
    SetSubBetAmount(multipleIndex);
    const int64_t betAmount = resultData_->bigWheelState->betAmount;
    currentBetAmount_ = betAmount;
    if (multipleIndex == TopMultipleIndex) {
        betPercentage_ = 1.0f;
        return;
    }
    currentBetAmount_ = static_cast<int64_t>(static_cast<uint64_t>(betAmount) - static_cast<uint64_t>(subBetAmount));
    betPercentage_ = static_cast<float>(currentBetAmount_) / static_cast<float>(nextTargetBetAmount_);
}
