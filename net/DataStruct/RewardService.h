/*
 * Declares the plain data records that the lobby's reward calls exchange. Responses inherit the
 * status pair through ServerCommonData, while requests have no base and hold just their own
 * arguments. State records such as the bingo card, the wheel and the piggy bank are nested as
 * optionals, so an absent state differs from one full of defaults; they must be complete before
 * the records that hold them. Each record declared here has its field list in the matching mapping
 * source, and the two must change together.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

// Level, daily, advert, social and deep-link rewards.
struct RewardService_CheckLvReward_Request {};
// This call passes no arguments, so its mapping uses the empty-record form instead of a field
// list.
LOBBY_RECORD_DECL(RewardService_CheckLvReward_Request)

struct RewardService_CheckLvReward_Response : ServerCommonData {
    bool status = false;
};
LOBBY_RECORD_DECL(RewardService_CheckLvReward_Response)

struct RewardService_GetLvUpReward_Request {
    // Text is an optional string, so an account that was not set stays distinct from an empty one.
    Text account;
    int32_t lv = 0;
    int64_t exp = 0;
    bool watchADS = false;
};
LOBBY_RECORD_DECL(RewardService_GetLvUpReward_Request)

struct RewardService_GetLvUpReward_Response : ServerCommonData {
    Text account;
    int32_t lv = 0;
    int64_t exp = 0;
    // A value of {{1, 500}} holds one row, 500 of resource type 1. No value means there is no row
    // list at all, so test it before looping.
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(RewardService_GetLvUpReward_Response)

struct RewardService_CheckDailyReward_Request {
    Text account;
};
LOBBY_RECORD_DECL(RewardService_CheckDailyReward_Request)

struct RewardService_CheckDailyReward_Response : ServerCommonData {
    int32_t currentDay = 0;
    // Starts as false, so a response in which this was never filled reads the same as one that
    // says no; look at the status code first.
    bool rewardStatus = false;
    int32_t rewardInterval = 0;
};
LOBBY_RECORD_DECL(RewardService_CheckDailyReward_Response)

struct RewardService_GetDailyReward_Request {
    Text account;
    bool watchADS = false;
};
LOBBY_RECORD_DECL(RewardService_GetDailyReward_Request)

struct RewardService_GetDailyReward_Response : ServerCommonData {
    ResourceRows rewards;
    int32_t rewardInterval = 0;
};
LOBBY_RECORD_DECL(RewardService_GetDailyReward_Response)

struct RewardService_CheckTimeReward_Request {
    Text account;
};
LOBBY_RECORD_DECL(RewardService_CheckTimeReward_Request)

struct RewardService_CheckTimeReward_Response : ServerCommonData {
    bool rewardStatus = false;
    int32_t rewardInterval = 0;
};
LOBBY_RECORD_DECL(RewardService_CheckTimeReward_Response)

struct RewardService_GetTimeReward_Request {
    Text account;
    bool watchADS = false;
};
LOBBY_RECORD_DECL(RewardService_GetTimeReward_Request)

struct RewardService_GetTimeReward_Response : ServerCommonData {
    ResourceRows rewards;
    int32_t rewardInterval = 0;
};
LOBBY_RECORD_DECL(RewardService_GetTimeReward_Response)

struct RewardService_CheckUnityAdsReward_Request {};
LOBBY_RECORD_DECL(RewardService_CheckUnityAdsReward_Request)

struct RewardService_CheckUnityAdsReward_Response : ServerCommonData {
    bool rewardStatus = false;
    // Spelled `timestamp` here but `timeStamp` in the Get response. The mapping lists repeat these
    // exact spellings, so a rename touches them too.
    int32_t timestamp = 0;
};
LOBBY_RECORD_DECL(RewardService_CheckUnityAdsReward_Response)

struct RewardService_GetUnityAdsReward_Request {};
LOBBY_RECORD_DECL(RewardService_GetUnityAdsReward_Request)

struct RewardService_GetUnityAdsReward_Response : ServerCommonData {
    bool rewardStatus = false;
    int32_t timeStamp = 0;
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(RewardService_GetUnityAdsReward_Response)

struct RewardService_GetFBFirstReward_Request {};
LOBBY_RECORD_DECL(RewardService_GetFBFirstReward_Request)

struct RewardService_GetFBFirstReward_Response : ServerCommonData {
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(RewardService_GetFBFirstReward_Response)

struct RewardService_DeepLinkReward_Request {
    Text rewardId;
    Text alldata;
};
LOBBY_RECORD_DECL(RewardService_DeepLinkReward_Request)

struct RewardService_DeepLinkReward_Response : ServerCommonData {
    // An int32_t, where the time and advert responses use a bool under the same name, so it can
    // carry more than two outcomes.
    int32_t rewardStatus = 0;
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(RewardService_DeepLinkReward_Response)

// Daily bingo card.
struct DailyBingoState {
    int32_t state = 0;
    int64_t baseReward = 0;
    IntArray weightPara;
    int32_t bingoBall = 0;
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(DailyBingoState)

struct RewardService_GetDailyBingoState_Request {};
LOBBY_RECORD_DECL(RewardService_GetDailyBingoState_Request)

struct RewardService_UpdateDailyBingoState_Request {
    // Left empty, the request carries no card; a default DailyBingoState would instead claim state
    // 0 with a base reward of 0.
    std::optional<DailyBingoState> dailyBingoState;
    bool watchAds = false;
    Text receipt;
    Text signature;
    int32_t productIndex = 0;
    int32_t productType = 0;
    double price = 0;
};
LOBBY_RECORD_DECL(RewardService_UpdateDailyBingoState_Request)

struct RewardService_UpdateDailyBingoState_Response : ServerCommonData {
    std::optional<DailyBingoState> dailyBingoState;
    // The two credits are independent fields: the record derives neither from the other or from a
    // reward list, and both read 0 until filled.
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
    int32_t timeStamp = 0;
};
LOBBY_RECORD_DECL(RewardService_UpdateDailyBingoState_Response)

// Time rewards: treasury, vault and lucky bonus.
namespace detail {
// The first of the pick values 0, 1 and 2 to be picked three times; -1 when none is.
inline int32_t WinTypeOf(const IntArray& winPattern) {
    // One counter for each valid pick value, indexed by the pick itself.
    int32_t counts[3] = {0, 0, 0};
    if (winPattern)
        for (int32_t pick : *winPattern) {
            // Keeps the index inside `counts`: a pick such as -1 or 3 is passed over and does not
            // end the scan.
            if (pick < 0 || pick > 2) continue;
            // Returning at the third hit lets the order decide. For [0, 1, 0, 1, 1, 0] the count
            // of 1 reaches three at the fifth pick, so the answer is 1 although 0 also occurs
            // three times.
            if (++counts[pick] >= 3) return pick;
        }
    // Reached for an absent or empty pattern and for one such as [0, 0, 1, 2], so callers must
    // test for -1 before using the result as an index.
    return -1;
}
}  // namespace detail

// Holds the treasure counters that LuckyBonusWithAddValue does not have. The other fields match,
// but the two types share no base, so a change to a common field has to be made in both.
struct LuckyBonus {
    int32_t tootalTreasures = 0;
    int32_t currentTreasures = 0;
    int64_t grand = 0;
    int64_t major = 0;
    int64_t minor = 0;
    IntArray winPattern;
    ResourceRows rewards;

    // Computed from `winPattern` on each call, so it follows any change to the picks; it is not a
    // stored or mapped field.
    int32_t GetWinType() const { return detail::WinTypeOf(winPattern); }
};
LOBBY_RECORD_DECL(LuckyBonus)

struct LuckyBonusWithAddValue {
    int64_t grand = 0;
    int64_t major = 0;
    int64_t minor = 0;
    IntArray winPattern;
    ResourceRows rewards;

    // Uses the same helper as LuckyBonus, so both bonuses judge a pattern by one rule.
    int32_t GetWinType() const { return detail::WinTypeOf(winPattern); }
};
LOBBY_RECORD_DECL(LuckyBonusWithAddValue)

struct TreasureBonus {
    int64_t baseRewards = 0;
    ResourceRows rewards;
    int32_t timeStamp = 0;
    int32_t remainTime = 0;
};
LOBBY_RECORD_DECL(TreasureBonus)

struct VaultBonus {
    // The fields mirror TreasureBonus, yet the types are unrelated and a value of one cannot be
    // assigned to the other.
    int64_t baseRewards = 0;
    ResourceRows rewards;
    int32_t timeStamp = 0;
    int32_t remainTime = 0;
};
LOBBY_RECORD_DECL(VaultBonus)

struct BingoTimelyState {
    int32_t status = 0;
    // Each of the four parts is optional on its own, and the type does not tie `status` to which
    // of them are present, so check the part before reading it.
    std::optional<LuckyBonus> luckyBonus;
    std::optional<LuckyBonusWithAddValue> luckyBonusWithAddValue;
    std::optional<TreasureBonus> treasureBonus;
    std::optional<VaultBonus> vaultBonus;
};
LOBBY_RECORD_DECL(BingoTimelyState)

// The replies that carry the whole time-rewards state.
struct BingoTimelyStateResponse : ServerCommonData {
    // The response types generated below add no members, so code that takes a
    // BingoTimelyStateResponse can read the state from any of them. It is empty by default and
    // must be tested before use.
    std::optional<BingoTimelyState> bingoTimelyState;
};
LOBBY_RECORD_DECL(BingoTimelyStateResponse)

#define LOBBY_TIMELY_RESPONSE(Type)            \
    struct Type : BingoTimelyStateResponse {}; \
    LOBBY_RECORD_DECL(Type)
LOBBY_TIMELY_RESPONSE(RewardService_CheckBingoTimelyReward_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetTreasureBonus_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetVaultBonus_Response)
LOBBY_TIMELY_RESPONSE(RewardService_LuckyBonusPlayRequest_Response)
LOBBY_TIMELY_RESPONSE(RewardService_LuckyBonusPlayWithAddValue_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetLuckyBonusRewards_Response)
LOBBY_TIMELY_RESPONSE(RewardService_GetLuckyBonusWithAddValueRewards_Response)
LOBBY_TIMELY_RESPONSE(RewardService_EndingLuckyBonusRequest_Response)
#undef LOBBY_TIMELY_RESPONSE

struct RewardService_CheckBingoTimelyReward_Request {};
LOBBY_RECORD_DECL(RewardService_CheckBingoTimelyReward_Request)

struct RewardService_GetTreasureBonus_Request {
    bool watchAds = false;
};
LOBBY_RECORD_DECL(RewardService_GetTreasureBonus_Request)

struct RewardService_GetVaultBonus_Request {
    bool watchAds = false;
};
LOBBY_RECORD_DECL(RewardService_GetVaultBonus_Request)

struct RewardService_LuckyBonusPlayRequest_Request {};
LOBBY_RECORD_DECL(RewardService_LuckyBonusPlayRequest_Request)

struct RewardService_LuckyBonusPlayWithAddValue_Request {
    // Receipt and signature can each be absent; the record does not enforce that they come as a
    // pair.
    Text receipt;
    Text signature;
    int32_t productIndex = 0;
    int32_t productType = 0;
    double price = 0;
};
LOBBY_RECORD_DECL(RewardService_LuckyBonusPlayWithAddValue_Request)

struct RewardService_GetLuckyBonusRewards_Request {};
LOBBY_RECORD_DECL(RewardService_GetLuckyBonusRewards_Request)

struct RewardService_GetLuckyBonusWithAddValueRewards_Request {};
LOBBY_RECORD_DECL(RewardService_GetLuckyBonusWithAddValueRewards_Request)

struct RewardService_EndingLuckyBonusRequest_Request {};
LOBBY_RECORD_DECL(RewardService_EndingLuckyBonusRequest_Request)

// Big wheel.
struct BigWheelState {
    int32_t state = 0;
    // The lists are optional and nothing ties their lengths together, so a reader must check
    // presence and range before indexing any of them.
    LongArray wheelScore;
    IntArray wheelMultiple;
    int32_t scoreIndex = 0;
    int32_t multipleIndex = 0;
    int64_t betAmount = 0;
    LongArray targetBetAmount;
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(BigWheelState)

struct RewardService_GetBigWheelState_Request {
    // The bingo and piggy bank Get requests are empty, whereas this one can carry a state along.
    std::optional<BigWheelState> bigWheelState;
    bool watchAds = false;
};
LOBBY_RECORD_DECL(RewardService_GetBigWheelState_Request)

struct RewardService_UpdateBigWheelState_Request {
    std::optional<BigWheelState> bigWheelState;
    bool watchAds = false;
};
LOBBY_RECORD_DECL(RewardService_UpdateBigWheelState_Request)

struct RewardService_UpdateBigWheelState_Response : ServerCommonData {
    std::optional<BigWheelState> bigWheelState;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
};
LOBBY_RECORD_DECL(RewardService_UpdateBigWheelState_Response)

// Piggy bank.
struct PiggyBankState {
    int32_t state = 0;
    // Silver and gold are two parallel sets of six fields. They are all 32-bit, so a value above
    // 2147483647 does not fit, unlike the 64-bit credits in the update response.
    int32_t silverPigMin = 0;
    int32_t silverPigMax = 0;
    int32_t silverPigCoin = 0;
    int32_t silverPigFeedback_rate = 0;
    int32_t silverPigFeedback_unit = 0;
    int32_t silverPigTimeStamp = 0;
    int32_t goldPigMin = 0;
    int32_t goldPigMax = 0;
    int32_t goldPigCoin = 0;
    int32_t goldPigFeedback_rate = 0;
    int32_t goldPigFeedback_unit = 0;
    int32_t goldPigTimeStamp = 0;
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(PiggyBankState)

struct RewardService_GetPiggyBankState_Request {};
LOBBY_RECORD_DECL(RewardService_GetPiggyBankState_Request)

struct RewardService_UpdatePiggyBankState_Request {
    std::optional<PiggyBankState> piggyBankState;
    Text receipt;
    Text signature;
    int32_t productIndex = 0;
    int32_t productType = 0;
    // A whole number here, while the bingo and lucky bonus requests hold `price` as a double;
    // assigning 4.99 to this field would leave 4.
    int32_t price = 0;
    int32_t price_unit = 0;
    // An int32_t rather than a bool; a request that does not set it holds 0.
    int32_t resetRewards = 0;
};
LOBBY_RECORD_DECL(RewardService_UpdatePiggyBankState_Request)

struct RewardService_UpdatePiggyBankState_Response : ServerCommonData {
    std::optional<PiggyBankState> piggyBankState;
    int32_t unlockGrade = 0;
    int32_t price_unit = 0;
    int64_t beforeCredit = 0;
    int64_t afterCredit = 0;
};
LOBBY_RECORD_DECL(RewardService_UpdatePiggyBankState_Response)

}  // namespace Pellarine::Lobby::DataStruct
