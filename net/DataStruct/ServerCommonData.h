#pragma once

#include "net/DataStruct/RecordMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The status pair that every reply carries. 1000 is success; -1, -2, -3, -4 and -5 are made by the
// lobby web service client for failures of the exchange; any other value is the server's.
struct RetStatus {
    int32_t statuscode = 0;
    std::optional<std::string> statusMsg;

    bool IsSucess() const { return statuscode == 1000; }
};
LOBBY_RECORD(RetStatus, statuscode, statusMsg)

// The base of every reply record.
struct ServerCommonData {
    std::optional<RetStatus> retstatus;
};
LOBBY_RECORD(ServerCommonData, retstatus)

struct BaseResponse {};
LOBBY_EMPTY_RECORD(BaseResponse)

namespace QORLobby {

// A request base whose token and send time the web service fills on sending.
struct BaseRequest {
    explicit BaseRequest(std::optional<std::string> url) : baseUrl(std::move(url)) {}

    std::optional<std::string> baseUrl;
    int64_t baseSendTime = 0;
    std::optional<std::string> baseQorToken = std::string();
    std::optional<std::string> memberId = std::string();
};
LOBBY_RECORD(BaseRequest, baseUrl, baseSendTime, baseQorToken, memberId)

}  // namespace QORLobby

namespace Pellarine::Lobby::DataStruct {

// Resource rows: [resource type, amount] each.
using ResourceRows = std::optional<std::vector<std::vector<int64_t>>>;
using IntArray = std::optional<std::vector<int32_t>>;
using LongArray = std::optional<std::vector<int64_t>>;
using Text = std::optional<std::string>;

}  // namespace Pellarine::Lobby::DataStruct
