#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

// The quests: statuses {"<quest id>": [collected 0/1, progress]}, today's list
// {"dy": [[daily row ids], [reset time]], "ah": [achievement row ids]}, the progress upload and
// the collection of one quest (type 1 daily, 2 achievement, with its row id).
struct QuestService_GetQuestsStatus_Request {};
LOBBY_EMPTY_RECORD(QuestService_GetQuestsStatus_Request)

struct QuestService_GetQuestsStatus_Response : ServerCommonData {
    lobbyrecord::Json result;
};
LOBBY_DERIVED_RECORD(QuestService_GetQuestsStatus_Response, ServerCommonData, result)

struct QuestService_GetQuestsList_Request {};
LOBBY_EMPTY_RECORD(QuestService_GetQuestsList_Request)

struct QuestService_GetQuestsList_Response : ServerCommonData {
    lobbyrecord::Json result;
};
LOBBY_DERIVED_RECORD(QuestService_GetQuestsList_Response, ServerCommonData, result)

struct QuestService_UpdateQuestsStatus_Request {
    lobbyrecord::Json data;
};
LOBBY_RECORD(QuestService_UpdateQuestsStatus_Request, data)

struct QuestService_UpdateQuestsStatus_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(QuestService_UpdateQuestsStatus_Response, ServerCommonData)

struct QuestService_GetQuestsRewards_Request {
    int32_t questsType = 0;
    int32_t questsIndex = 0;
};
LOBBY_RECORD(QuestService_GetQuestsRewards_Request, questsType, questsIndex)

struct QuestService_GetQuestsRewards_Response : ServerCommonData {
    ResourceRows rewards;
};
LOBBY_DERIVED_RECORD(QuestService_GetQuestsRewards_Response, ServerCommonData, rewards)

}  // namespace Pellarine::Lobby::DataStruct
