/*
 * Declares the records for looking up a friend's profile by account and for sending an invitation
 * list.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct FriendService_GetFriendUserInfo_Request {
    Text fbAccount;
};
LOBBY_RECORD_DECL(FriendService_GetFriendUserInfo_Request)

struct FriendService_GetFriendUserInfo_Response : ServerCommonData {
    int32_t lv = 0;
    int64_t money = 0;
    int32_t avatarID = 0;
};
LOBBY_RECORD_DECL(FriendService_GetFriendUserInfo_Response)

}  // namespace Pellarine::Lobby::DataStruct

// The invitation list: the social-network ids newly invited, answered with the invitation reward.
namespace Pellarine::Lobby::DataStruct {

struct FriendService_SendInviteList_Request {
    // Optional, so an absent list and an empty one are different states; check that it has a value
    // before reading it.
    std::optional<std::vector<std::string>> sendlist;
};
LOBBY_RECORD_DECL(FriendService_SendInviteList_Request)

struct FriendService_SendInviteList_Response : ServerCommonData {
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(FriendService_SendInviteList_Response)

}  // namespace Pellarine::Lobby::DataStruct
