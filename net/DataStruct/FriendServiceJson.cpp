/*
 * Defines the mappings for the friend records.
 */
#include "net/DataStruct/FriendService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// Requests use the plain form and responses the derived one, so the ServerCommonData fields are
// mapped too.
LOBBY_RECORD(FriendService_GetFriendUserInfo_Request, fbAccount)
LOBBY_DERIVED_RECORD(FriendService_GetFriendUserInfo_Response, ServerCommonData, lv, money, avatarID)
LOBBY_RECORD(FriendService_SendInviteList_Request, sendlist)
LOBBY_DERIVED_RECORD(FriendService_SendInviteList_Response, ServerCommonData, rewards)
}  // namespace Pellarine::Lobby::DataStruct

