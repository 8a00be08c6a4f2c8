#pragma once

#include "app/LobbyCall.h"
#include "app/MainControl.h"
#include "net/DataStruct/LobbyStatus.h"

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

}  // namespace RewardRequests
