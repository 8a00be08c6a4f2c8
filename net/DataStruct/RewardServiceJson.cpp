/*
 * Defines how the reward records map to JSON by naming, record by record, the fields that take
 * part. The macro chosen follows the shape of the type: one form for plain records, one for
 * records on top of ServerCommonData, and empty forms for types that add no fields. The
 * time-reward responses go through a local macro that names BingoTimelyStateResponse as their
 * base, so the state they share is listed once, at that base. That macro has the same name as the
 * one in the header but a different body, which works because each is undefined after its own
 * list.
 */
#include "net/DataStruct/RewardService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// The macros can see just the names passed to them, so a field added to a struct must be added to
// its list here as well. The names are the members' own, odd spellings such as `tootalTreasures`
// included, and have to stay equal to the declarations. A request that gains its first field must
// move from the empty form to the listing form. A new time-reward response needs an entry in both
// macro lists, the header's for the type and this one for its mapping.
LOBBY_EMPTY_RECORD(RewardService_CheckLvReward_Request)
LOBBY_DERIVED_RECORD(RewardService_CheckLvReward_Response, ServerCommonData, status)
LOBBY_RECORD(RewardService_GetLvUpReward_Request, account, lv, exp, watchADS)
LOBBY_DERIVED_RECORD(RewardService_GetLvUpReward_Response, ServerCommonData, account, lv, exp, rewards)
LOBBY_RECORD(RewardService_CheckDailyReward_Request, account)
LOBBY_DERIVED_RECORD(RewardService_CheckDailyReward_Response, ServerCommonData, currentDay, rewardStatus,
                     rewardInterval)
LOBBY_RECORD(RewardService_GetDailyReward_Request, account, watchADS)
LOBBY_DERIVED_RECORD(RewardService_GetDailyReward_Response, ServerCommonData, rewards, rewardInterval)
LOBBY_RECORD(RewardService_CheckTimeReward_Request, account)
LOBBY_DERIVED_RECORD(RewardService_CheckTimeReward_Response, ServerCommonData, rewardStatus, rewardInterval)
LOBBY_RECORD(RewardService_GetTimeReward_Request, account, watchADS)
LOBBY_DERIVED_RECORD(RewardService_GetTimeReward_Response, ServerCommonData, rewards, rewardInterval)
LOBBY_EMPTY_RECORD(RewardService_CheckUnityAdsReward_Request)
LOBBY_DERIVED_RECORD(RewardService_CheckUnityAdsReward_Response, ServerCommonData, rewardStatus, timestamp)
LOBBY_EMPTY_RECORD(RewardService_GetUnityAdsReward_Request)
LOBBY_DERIVED_RECORD(RewardService_GetUnityAdsReward_Response, ServerCommonData, rewardStatus, timeStamp, rewards)
LOBBY_EMPTY_RECORD(RewardService_GetFBFirstReward_Request)
LOBBY_DERIVED_RECORD(RewardService_GetFBFirstReward_Response, ServerCommonData, rewards)
LOBBY_RECORD(RewardService_DeepLinkReward_Request, rewardId, alldata)
LOBBY_DERIVED_RECORD(RewardService_DeepLinkReward_Response, ServerCommonData, rewardStatus, rewards)
LOBBY_RECORD(DailyBingoState, state, baseReward, weightPara, bingoBall, rewards)
LOBBY_EMPTY_RECORD(RewardService_GetDailyBingoState_Request)
LOBBY_RECORD(RewardService_UpdateDailyBingoState_Request, dailyBingoState, watchAds, receipt, signature, productIndex,
             productType, price)
LOBBY_DERIVED_RECORD(RewardService_UpdateDailyBingoState_Response, ServerCommonData, dailyBingoState, beforeCredit,
                     afterCredit, timeStamp)
LOBBY_RECORD(LuckyBonus, tootalTreasures, currentTreasures, grand, major, minor, winPattern, rewards)
LOBBY_RECORD(LuckyBonusWithAddValue, grand, major, minor, winPattern, rewards)
LOBBY_RECORD(TreasureBonus, baseRewards, rewards, timeStamp, remainTime)
LOBBY_RECORD(VaultBonus, baseRewards, rewards, timeStamp, remainTime)
LOBBY_RECORD(BingoTimelyState, status, luckyBonus, luckyBonusWithAddValue, treasureBonus, vaultBonus)
LOBBY_DERIVED_RECORD(BingoTimelyStateResponse, ServerCommonData, bingoTimelyState)
LOBBY_EMPTY_RECORD(RewardService_CheckBingoTimelyReward_Request)
LOBBY_RECORD(RewardService_GetTreasureBonus_Request, watchAds)
LOBBY_RECORD(RewardService_GetVaultBonus_Request, watchAds)
LOBBY_EMPTY_RECORD(RewardService_LuckyBonusPlayRequest_Request)
LOBBY_RECORD(RewardService_LuckyBonusPlayWithAddValue_Request, receipt, signature, productIndex, productType, price)
LOBBY_EMPTY_RECORD(RewardService_GetLuckyBonusRewards_Request)
LOBBY_EMPTY_RECORD(RewardService_GetLuckyBonusWithAddValueRewards_Request)
LOBBY_EMPTY_RECORD(RewardService_EndingLuckyBonusRequest_Request)
LOBBY_RECORD(BigWheelState, state, wheelScore, wheelMultiple, scoreIndex, multipleIndex, betAmount, targetBetAmount,
             rewards)
LOBBY_RECORD(RewardService_GetBigWheelState_Request, bigWheelState, watchAds)
LOBBY_RECORD(RewardService_UpdateBigWheelState_Request, bigWheelState, watchAds)
LOBBY_DERIVED_RECORD(RewardService_UpdateBigWheelState_Response, ServerCommonData, bigWheelState, beforeCredit,
                     afterCredit)
LOBBY_RECORD(PiggyBankState, state, silverPigMin, silverPigMax, silverPigCoin, silverPigFeedback_rate,
             silverPigFeedback_unit, silverPigTimeStamp, goldPigMin, goldPigMax, goldPigCoin, goldPigFeedback_rate,
             goldPigFeedback_unit, goldPigTimeStamp, rewards)
LOBBY_EMPTY_RECORD(RewardService_GetPiggyBankState_Request)
LOBBY_RECORD(RewardService_UpdatePiggyBankState_Request, piggyBankState, receipt, signature, productIndex, productType,
             price, price_unit, resetRewards)
LOBBY_DERIVED_RECORD(RewardService_UpdatePiggyBankState_Response, ServerCommonData, piggyBankState, unlockGrade,
                     price_unit, beforeCredit, afterCredit)
#define LOBBY_TIMELY_RESPONSE(Type) LOBBY_DERIVED_EMPTY_RECORD(Type, BingoTimelyStateResponse)
LOBBY_TIMELY_RESPONSE(RewardService_CheckBingoTimelyReward_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetTreasureBonus_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetVaultBonus_Response)
LOBBY_TIMELY_RESPONSE(RewardService_LuckyBonusPlayRequest_Response)
LOBBY_TIMELY_RESPONSE(RewardService_LuckyBonusPlayWithAddValue_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetLuckyBonusRewards_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetLuckyBonusWithAddValueRewards_Response)
LOBBY_TIMELY_RESPONSE(RewardService_EndingLuckyBonusRequest_Response)
#undef LOBBY_TIMELY_RESPONSE

}  // namespace Pellarine::Lobby::DataStruct

