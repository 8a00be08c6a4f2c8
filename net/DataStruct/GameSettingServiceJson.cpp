/*
 * Defines the mappings for the settings records, using the empty, plain and derived forms as each
 * record's shape requires.
 */
#include "net/DataStruct/GameSettingService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// Lists all the members of GameSetting in declaration order, which makes it easy to compare with
// the struct. A member added there has to be added here as well, or the mapping is never told
// about it.
LOBBY_RECORD(GameSetting, maintain, maintainStr, version, startgamemoney, fbrewards, timerewardsgap, friendsmax,
             timeupdate, totalbetmax, invitebonus, gameupdate, coupontime, couponmoney, coupontype, newlucklevel,
             newluckbouns, couponmultiple, luclywildstart, luclywildend, normalwildstart, normalwildend, limitmaxlevel,
             mailupdate, updateiosurl, updateandroidurl, newversionUrl, gamertp)
LOBBY_EMPTY_RECORD(GameSettingService_GetGameSetting_Request)
LOBBY_DERIVED_RECORD(GameSettingService_GetGameSetting_Response, ServerCommonData, gameSetting)
LOBBY_EMPTY_RECORD(GameSettingService_GetServerTimeStamp_Request)
LOBBY_DERIVED_RECORD(GameSettingService_GetServerTimeStamp_Response, ServerCommonData, timestamp)
LOBBY_EMPTY_RECORD(GameSettingService_GetServerSetting_Request)
LOBBY_DERIVED_RECORD(GameSettingService_GetServerSetting_Response, ServerCommonData, serviceSetting)
}  // namespace Pellarine::Lobby::DataStruct
