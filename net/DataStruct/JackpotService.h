#pragma once

#include "net/DataStruct/ServerCommonData.h"

#include <cstdint>
#include <string>

namespace Pellarine::Lobby::DataStruct {

// One amount per jackpot level of a slot title, grand first.
struct JackpotService_PrizeInfo {
    int64_t grand = 0;
    int64_t major = 0;
    int64_t minor = 0;
    int64_t mini = 0;
};
LOBBY_RECORD_DECL(JackpotService_PrizeInfo)

struct JackpotService_GetInGameJackpot_Request {
    std::string machineType;
};
LOBBY_RECORD_DECL(JackpotService_GetInGameJackpot_Request)

// A title's pools: what each restarts from once won, and what each holds now.
struct JackpotService_GetInGameJackpot_Response : ServerCommonData {
    JackpotService_PrizeInfo basePrizeInfo;
    JackpotService_PrizeInfo currentPrizeInfo;
};
LOBBY_RECORD_DECL(JackpotService_GetInGameJackpot_Response)

}  // namespace Pellarine::Lobby::DataStruct
