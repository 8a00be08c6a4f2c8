/*
 * Lists the mapped fields of the status, reply base and request base records.
 */
#include "net/DataStruct/ServerCommonData.h"

#include "net/DataStruct/RecordMapping.h"

LOBBY_RECORD(RetStatus, statuscode, statusMsg)
LOBBY_RECORD(ServerCommonData, retstatus)
LOBBY_EMPTY_RECORD(BaseResponse)
namespace QORLobby {

// Placed in QORLobby, the namespace in which the record and its mapping are declared.
LOBBY_RECORD(BaseRequest, baseUrl, baseSendTime, baseQorToken, memberId)
}  // namespace QORLobby

