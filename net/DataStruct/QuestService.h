#pragma once

#include "net/DataStruct/JsonValue.h"
#include "net/DataStruct/RecordJsonFwd.h"
#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

// The quests: statuses {"<quest id>": [collected 0/1, progress]}, today's list
// {"dy": [[daily row ids], [reset time]], "ah": [achievement row ids]}, the progress upload and
// the collection of one quest (type 1 daily, 2 achievement, with its row id).
struct QuestService_GetQuestsStatus_Request {};
LOBBY_RECORD_DECL(QuestService_GetQuestsStatus_Request)

struct QuestService_GetQuestsStatus_Response : ServerCommonData {
    lobbyrecord::JsonValue result;
};
LOBBY_RECORD_DECL(QuestService_GetQuestsStatus_Response)

struct QuestService_GetQuestsList_Request {};
LOBBY_RECORD_DECL(QuestService_GetQuestsList_Request)

struct QuestService_GetQuestsList_Response : ServerCommonData {
    lobbyrecord::JsonValue result;
};
LOBBY_RECORD_DECL(QuestService_GetQuestsList_Response)

struct QuestService_UpdateQuestsStatus_Request {
    lobbyrecord::JsonValue data;
};
LOBBY_RECORD_DECL(QuestService_UpdateQuestsStatus_Request)

struct QuestService_UpdateQuestsStatus_Response : ServerCommonData {};
LOBBY_RECORD_DECL(QuestService_UpdateQuestsStatus_Response)

struct QuestService_GetQuestsRewards_Request {
    int32_t questsType = 0;
    int32_t questsIndex = 0;
};
LOBBY_RECORD_DECL(QuestService_GetQuestsRewards_Request)

struct QuestService_GetQuestsRewards_Response : ServerCommonData {
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(QuestService_GetQuestsRewards_Response)

}  // namespace Pellarine::Lobby::DataStruct
