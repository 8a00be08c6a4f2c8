/*
 * Defines the JSON mappings of the jackpot records: each macro expands to its record's to_json and
 * from_json pair.
 */
#include "net/DataStruct/JackpotService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

LOBBY_RECORD(JackpotService_PrizeInfo, grand, major, minor, mini)
LOBBY_RECORD(JackpotService_GetInGameJackpot_Request, machineType)
LOBBY_DERIVED_RECORD(JackpotService_GetInGameJackpot_Response, ServerCommonData, basePrizeInfo, currentPrizeInfo)

}  // namespace Pellarine::Lobby::DataStruct
