#pragma once

#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The status pair that every reply carries; its codes are `LobbyStatus`'s.
struct RetStatus {
    int32_t statuscode = 0;
    std::optional<std::string> statusMsg;

    bool IsSucess() const { return statuscode == LobbyStatus::Success; }
};
LOBBY_RECORD_DECL(RetStatus)

// The base of every reply record.
struct ServerCommonData {
    std::optional<RetStatus> retstatus;

    // The reply's status code; a reply without retstatus is one the client could not read.
    int32_t statusCode() const { return retstatus ? retstatus->statuscode : int32_t{LobbyStatus::DataError}; }
};
LOBBY_RECORD_DECL(ServerCommonData)

struct BaseResponse {};
LOBBY_RECORD_DECL(BaseResponse)

namespace QORLobby {

// A request base whose token and send time the web service fills on sending.
struct BaseRequest {
    explicit BaseRequest(std::optional<std::string> url) : baseUrl(std::move(url)) {}

    std::optional<std::string> baseUrl;
    int64_t baseSendTime = 0;
    std::optional<std::string> baseQorToken = std::string();
    std::optional<std::string> memberId = std::string();
};
LOBBY_RECORD_DECL(BaseRequest)

}  // namespace QORLobby

namespace Pellarine::Lobby::DataStruct {

// Resource rows: [resource type, amount] each.
using ResourceRows = std::optional<std::vector<std::vector<int64_t>>>;
using IntArray = std::optional<std::vector<int32_t>>;
using LongArray = std::optional<std::vector<int64_t>>;
using Text = std::optional<std::string>;

}  // namespace Pellarine::Lobby::DataStruct
