#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct MailService_GetMailList_Request {};
LOBBY_EMPTY_RECORD(MailService_GetMailList_Request)

struct MailService_GetMailList_Response : ServerCommonData {
    std::optional<std::vector<std::vector<int32_t>>> maillist;
    int32_t reFreshTimeStamp = 0;
    bool newMailFlag = false;
};
LOBBY_DERIVED_RECORD(MailService_GetMailList_Response, ServerCommonData, maillist, reFreshTimeStamp, newMailFlag)

struct MailService_CollectMailReward_Request {
    IntArray keys;
};
LOBBY_RECORD(MailService_CollectMailReward_Request, keys)

struct MailService_CollectMailReward_Response : ServerCommonData {
    ResourceRows rewards;
};
LOBBY_DERIVED_RECORD(MailService_CollectMailReward_Response, ServerCommonData, rewards)

struct MailService_UpdateMailFlag_Request {};
LOBBY_EMPTY_RECORD(MailService_UpdateMailFlag_Request)

struct MailService_UpdateMailFlag_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(MailService_UpdateMailFlag_Response, ServerCommonData)

}  // namespace Pellarine::Lobby::DataStruct
