#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct AchievementService_GetTotalBetAmout_Request {};
LOBBY_EMPTY_RECORD(AchievementService_GetTotalBetAmout_Request)

struct AchievementService_GetTotalBetAmout_Response : ServerCommonData {
    int32_t totalBetAmount = 0;
};
LOBBY_DERIVED_RECORD(AchievementService_GetTotalBetAmout_Response, ServerCommonData, totalBetAmount)

struct AchievementService_GetTotalBetAmountReward_Request {
    bool watchADS = false;
};
LOBBY_RECORD(AchievementService_GetTotalBetAmountReward_Request, watchADS)

struct AchievementService_GetTotalBetAmountReward_Response : ServerCommonData {
    bool rewardStatus = false;
    ResourceRows rewards;
};
LOBBY_DERIVED_RECORD(AchievementService_GetTotalBetAmountReward_Response, ServerCommonData, rewardStatus, rewards)

struct AchievementService_UpdateTotalBetAmount_Request {
    int32_t TotalBetAmount = 0;
};
LOBBY_RECORD(AchievementService_UpdateTotalBetAmount_Request, TotalBetAmount)

struct AchievementService_UpdateTotalBetAmount_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(AchievementService_UpdateTotalBetAmount_Response, ServerCommonData)

}  // namespace Pellarine::Lobby::DataStruct
