#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

// One ranked player. A social-network picture (avatar 99) is fetched by the player's social id,
// which is public; no player's token is ever part of the ranking.
struct RankUser {
    int32_t rank = 0;
    int32_t avatarid = 0;
    Text name;
    int64_t coinin = 0;
    Text fbid;
    int32_t rankdiff = -1;  // the previous rank, -1 for a player new to the ranking
};
LOBBY_RECORD_DECL(RankUser)

struct RankService_GetRankList_Request {};
LOBBY_RECORD_DECL(RankService_GetRankList_Request)

struct RankService_GetRankList_Response : ServerCommonData {
    std::optional<std::vector<RankUser>> rankList;
};
LOBBY_RECORD_DECL(RankService_GetRankList_Response)

}  // namespace Pellarine::Lobby::DataStruct
