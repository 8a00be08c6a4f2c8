/*
 * Defines the quest records' mappings. The result and data members are JsonValue, so their content
 * passes through unchecked and its shape is left to the code that uses it.
 */
#include "net/DataStruct/QuestService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// In the status and list replies below, an absent result leaves the JsonValue null.
LOBBY_EMPTY_RECORD(QuestService_GetQuestsStatus_Request)
LOBBY_DERIVED_RECORD(QuestService_GetQuestsStatus_Response, ServerCommonData, result)
LOBBY_EMPTY_RECORD(QuestService_GetQuestsList_Request)
LOBBY_DERIVED_RECORD(QuestService_GetQuestsList_Response, ServerCommonData, result)
LOBBY_RECORD(QuestService_UpdateQuestsStatus_Request, data)
LOBBY_DERIVED_EMPTY_RECORD(QuestService_UpdateQuestsStatus_Response, ServerCommonData)
LOBBY_RECORD(QuestService_GetQuestsRewards_Request, questsType, questsIndex)
LOBBY_DERIVED_RECORD(QuestService_GetQuestsRewards_Response, ServerCommonData, rewards)
}  // namespace Pellarine::Lobby::DataStruct

