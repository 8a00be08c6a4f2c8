/*
 * Declares the records for fetching the game settings, the server's time and the service settings.
 * The three requests are empty types, and the responses add one payload each to ServerCommonData.
 * The two settings payloads are optional, so callers must check for a value before using them.
 */
#pragma once

#include "engine/runtime/OrderedMap.h"
#include "net/DataStruct/ServerCommonData.h"
#include "net/DataStruct/ServiceSetting.h"

namespace Pellarine::Lobby::DataStruct {

// Numbers default to 0, so a zero alone does not show whether the server sent the field.
struct GameSetting {
    int32_t maintain = 0;
    Text maintainStr;
    Text version;
    int32_t startgamemoney = 0;
    int32_t fbrewards = 0;
    int32_t timerewardsgap = 0;
    int32_t friendsmax = 0;
    int32_t timeupdate = 0;
    int32_t totalbetmax = 0;
    int32_t invitebonus = 0;
    int32_t gameupdate = 0;
    int32_t coupontime = 0;
    int32_t couponmoney = 0;
    int32_t coupontype = 0;
    int32_t newlucklevel = 0;
    int32_t newluckbouns = 0;
    int32_t couponmultiple = 0;
    // The spelling "lucly" is repeated in the mapping line, so rename both together or neither.
    int32_t luclywildstart = 0;
    int32_t luclywildend = 0;
    int32_t normalwildstart = 0;
    int32_t normalwildend = 0;
    int32_t limitmaxlevel = 0;
    int32_t mailupdate = 0;
    Text updateiosurl;
    Text updateandroidurl;
    Text newversionUrl;
    // Keyed by bingo title name, in the server's order.
    std::optional<engine::OrderedMap<std::string, std::string>> gamertp;
};
LOBBY_RECORD_DECL(GameSetting)

struct GameSettingService_GetGameSetting_Request {};
LOBBY_RECORD_DECL(GameSettingService_GetGameSetting_Request)

struct GameSettingService_GetGameSetting_Response : ServerCommonData {
    // Stays without a value by default, which keeps a missing payload distinct from a GameSetting
    // full of zeros.
    std::optional<GameSetting> gameSetting;
};
LOBBY_RECORD_DECL(GameSettingService_GetGameSetting_Response)

struct GameSettingService_GetServerTimeStamp_Request {};
LOBBY_RECORD_DECL(GameSettingService_GetServerTimeStamp_Request)

struct GameSettingService_GetServerTimeStamp_Response : ServerCommonData {
    int32_t timestamp = 0;
};
LOBBY_RECORD_DECL(GameSettingService_GetServerTimeStamp_Response)

struct GameSettingService_GetServerSetting_Request {};
LOBBY_RECORD_DECL(GameSettingService_GetServerSetting_Request)

struct GameSettingService_GetServerSetting_Response : ServerCommonData {
    std::optional<ServiceSetting> serviceSetting;
};
LOBBY_RECORD_DECL(GameSettingService_GetServerSetting_Response)

}  // namespace Pellarine::Lobby::DataStruct
