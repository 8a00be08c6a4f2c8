#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct FriendService_GetFriendUserInfo_Request {
    Text fbAccount;
};
LOBBY_RECORD(FriendService_GetFriendUserInfo_Request, fbAccount)

struct FriendService_GetFriendUserInfo_Response : ServerCommonData {
    int32_t lv = 0;
    int64_t money = 0;
    int32_t avatarID = 0;
};
LOBBY_DERIVED_RECORD(FriendService_GetFriendUserInfo_Response, ServerCommonData, lv, money, avatarID)

}  // namespace Pellarine::Lobby::DataStruct
