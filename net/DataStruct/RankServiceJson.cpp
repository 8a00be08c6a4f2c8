/*
 * Defines the ranking records' mappings; a RankUser read without rankdiff keeps its default of -1.
 */
#include "net/DataStruct/RankService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

LOBBY_RECORD(RankUser, rank, avatarid, name, coinin, fbid, rankdiff)
LOBBY_EMPTY_RECORD(RankService_GetRankList_Request)
LOBBY_DERIVED_RECORD(RankService_GetRankList_Response, ServerCommonData, rankList)
}  // namespace Pellarine::Lobby::DataStruct

