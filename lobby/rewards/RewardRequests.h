#pragma once

#include "app/CSMessage.h"
#include "app/LobbyCall.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyViewSupport.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/LobbyStatus.h"

#include <functional>
#include <memory>
#include <string>

// What the daily and timed reward requests share: a failed reply, or one whose values cannot be
// used (a day, ball or state out of range), goes to the lobby's common error handling and changes
// nothing.
namespace RewardRequests {

template <class Reply>
using Call = std::shared_ptr<LobbyCall<Reply>>;

inline void Failed(int32_t status, const std::string& message = {}) {
    if (MainControl* root = MainControl::Instance()) root->CommonResponseError(status, message);
}

template <class Reply>
bool Succeeded(const Call<Reply>& call) {
    if (call->IsSucess()) return true;
    const auto& status = call->reply.retstatus;
    Failed(call->status, status ? status->statusMsg.value_or("") : std::string());
    return false;
}

// A reply that arrived whole but holds values the client cannot show.
inline void DataError() { Failed(LobbyStatus::DataError, "Data Error."); }

// A feature's store receipt the server refuses for good (the round or pig it paid for was sold
// already, a record that does not match) is forgotten with a word to the player, as a shop
// receipt is: kept, it would be sent and refused at every opening of the feature, and would hold
// the offer from being bought. `forget` clears the feature's record. False for any other status.
inline bool SettleRefusedPurchase(int32_t status, const std::function<void()>& forget) {
    if (!LobbyStatus::IsRefusal(status)) return false;
    if (forget) forget();
    engine::Log::Warning("RewardRequests", "the server refused a purchase for good (" + std::to_string(status) +
                                               "); its receipt is not sent again");
    CSMessage::createOkUI(LobbyViewSupport::Msg(1310));
    return true;
}

}  // namespace RewardRequests
