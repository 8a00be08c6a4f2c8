/*
 * Declares the mail records: listing mails, collecting rewards by a list of keys, and updating the
 * mail flag. Replies add their members to ServerCommonData.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct MailService_GetMailList_Request {};
LOBBY_RECORD_DECL(MailService_GetMailList_Request)

struct MailService_GetMailList_Response : ServerCommonData {
    // Null and an empty list stay distinct: null leaves the optional empty, [] gives a list of no
    // rows. Rows may differ in length, so check a row's size before indexing it.
    std::optional<std::vector<std::vector<int32_t>>> maillist;
    int32_t reFreshTimeStamp = 0;
    bool newMailFlag = false;
};
LOBBY_RECORD_DECL(MailService_GetMailList_Response)

struct MailService_CollectMailReward_Request {
    IntArray keys;
};
LOBBY_RECORD_DECL(MailService_CollectMailReward_Request)

struct MailService_CollectMailReward_Response : ServerCommonData {
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(MailService_CollectMailReward_Response)

struct MailService_UpdateMailFlag_Request {};
LOBBY_RECORD_DECL(MailService_UpdateMailFlag_Request)

struct MailService_UpdateMailFlag_Response : ServerCommonData {};
LOBBY_RECORD_DECL(MailService_UpdateMailFlag_Response)

}  // namespace Pellarine::Lobby::DataStruct
