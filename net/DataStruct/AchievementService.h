/*
 * Declares the records exchanged by three calls about a player's total bet: reading it, claiming
 * its reward and updating it. Responses derive from ServerCommonData, and each record's
 * declaration macro is matched by a mapping line in the Json source.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct AchievementService_GetTotalBetAmout_Request {};
LOBBY_RECORD_DECL(AchievementService_GetTotalBetAmout_Request)

struct AchievementService_GetTotalBetAmout_Response : ServerCommonData {
    int32_t totalBetAmount = 0;
};
LOBBY_RECORD_DECL(AchievementService_GetTotalBetAmout_Response)

struct AchievementService_GetTotalBetAmountReward_Request {
    bool watchADS = false;
};
LOBBY_RECORD_DECL(AchievementService_GetTotalBetAmountReward_Request)

struct AchievementService_GetTotalBetAmountReward_Response : ServerCommonData {
    bool rewardStatus = false;
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(AchievementService_GetTotalBetAmountReward_Response)

struct AchievementService_UpdateTotalBetAmount_Request {
    // Capitalised, unlike totalBetAmount in the first response; the mapping line must repeat this
    // spelling.
    int32_t TotalBetAmount = 0;
};
LOBBY_RECORD_DECL(AchievementService_UpdateTotalBetAmount_Request)

struct AchievementService_UpdateTotalBetAmount_Response : ServerCommonData {};
LOBBY_RECORD_DECL(AchievementService_UpdateTotalBetAmount_Response)

}  // namespace Pellarine::Lobby::DataStruct
