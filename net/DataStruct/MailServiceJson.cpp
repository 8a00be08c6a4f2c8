/*
 * Defines the mail records' mappings, the base's members going before a reply's own.
 */
#include "net/DataStruct/MailService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// Goes out as {} and accepts any object, ignoring its members; a null or an array throws
// type_error.
LOBBY_EMPTY_RECORD(MailService_GetMailList_Request)
LOBBY_DERIVED_RECORD(MailService_GetMailList_Response, ServerCommonData, maillist, reFreshTimeStamp, newMailFlag)
LOBBY_RECORD(MailService_CollectMailReward_Request, keys)
LOBBY_DERIVED_RECORD(MailService_CollectMailReward_Response, ServerCommonData, rewards)
LOBBY_EMPTY_RECORD(MailService_UpdateMailFlag_Request)
LOBBY_DERIVED_EMPTY_RECORD(MailService_UpdateMailFlag_Response, ServerCommonData)
}  // namespace Pellarine::Lobby::DataStruct

