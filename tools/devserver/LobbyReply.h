#pragma once

#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/RecordMapping.h"
#include "net/DataStruct/ServerCommonData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace devserver {

// The resource type of credit in the lobby's reward and resource rows.
constexpr int64_t kMoney = 2;

struct LobbyReply {
    int httpStatus = 200;
    std::string body;  // JSON with "retstatus" first (plain text for a broken exchange)
    int32_t statuscode = LobbyStatus::Success;
};

// A reply record with its status set, as the lobby answers a method.
template <class R>
LobbyReply Reply(R record, int32_t code = LobbyStatus::Success, std::string message = "Success") {
    record.retstatus = RetStatus{code, std::move(message)};
    lobbyrecord::Json j = record;
    return {200, j.dump(), code};
}

// A status-only reply: the request is refused and nothing changed.
inline LobbyReply Refuse(int32_t code, std::string message, int httpStatus = 200) {
    ServerCommonData reply;
    reply.retstatus = RetStatus{code, std::move(message)};
    lobbyrecord::Json j = reply;
    return {httpStatus, j.dump(), code};
}

// The refusal of a store order that was delivered before, by whichever feature: every paid
// feature answers it as the shop does.
inline LobbyReply RefuseUsedOrder() {
    return Refuse(LobbyStatus::RequestRefused, "this order or one-time package was bought before");
}

}  // namespace devserver
