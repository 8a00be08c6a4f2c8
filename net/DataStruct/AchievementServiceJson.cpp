/*
 * Defines the mappings for the records declared in the achievement header.
 */
#include "net/DataStruct/AchievementService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// The macro follows the record's shape: empty, plain or derived, and derived records name
// ServerCommonData before their own fields. A new member must be added to its line here.
LOBBY_EMPTY_RECORD(AchievementService_GetTotalBetAmout_Request)
LOBBY_DERIVED_RECORD(AchievementService_GetTotalBetAmout_Response, ServerCommonData, totalBetAmount)
LOBBY_RECORD(AchievementService_GetTotalBetAmountReward_Request, watchADS)
LOBBY_DERIVED_RECORD(AchievementService_GetTotalBetAmountReward_Response, ServerCommonData, rewardStatus, rewards)
LOBBY_RECORD(AchievementService_UpdateTotalBetAmount_Request, TotalBetAmount)
LOBBY_DERIVED_EMPTY_RECORD(AchievementService_UpdateTotalBetAmount_Response, ServerCommonData)
}  // namespace Pellarine::Lobby::DataStruct

