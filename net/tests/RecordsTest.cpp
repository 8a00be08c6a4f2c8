/*
 * Checks the lobby records' JSON mapping by running them through two small helpers, one that turns
 * a record into text and one that builds a record from text. The first tests walk tables of cases:
 * full round trips compared with literal text, then each listed request paired with its reply
 * type. The tests after them probe the reading rules one at a time: absent, unknown and null
 * members, wrong kinds and integer ranges. The rest cover behaviour on top of the mapping, such as
 * finding rewards, picking a win type, wrapping an entity as text inside an envelope, and keeping
 * member order in very large objects.
 */
#include "net/DataStruct/LobbyRecords.h"
#include "net/DataStruct/RecordMapping.h"
#include "net/DataStruct/RewardList.h"
#include "net/IRequest.h"
#include "net/IRequestLobby.h"
#include "net/IResponse.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace Pellarine::Lobby::DataStruct;
using lobbyrecord::Json;

// The unqualified to_json call is resolved by the record's type, so a record whose mapping is
// missing fails to compile here. dump() without an indent gives compact text, which lets the tests
// compare it with literals character by character.
template <class T>
std::string Write(const T& record) {
    Json j;
    to_json(j, record);
    return j.dump();
}

// T{} gives the record its defaults before from_json runs, so a member absent from the text still
// holds its default afterwards. Exceptions from parsing or mapping pass straight to the caller,
// which the failure tests rely on.
template <class T>
T Read(const std::string& text) {
    T record{};
    from_json(Json::parse(text), record);
    return record;
}

// A record written out, read back and written again gives the same text.
struct RoundTripCase {
    const char* name;
    // The record's type is hidden behind std::function, so cases for unrelated records fit in one
    // vector.
    std::function<std::string()> write;
    // Takes the text that write produced, reads it into a fresh record of the same type and writes
    // that one out. A member that is written but not read back would show up here as its default.
    std::function<std::string(const std::string&)> rewrite;
    std::string expected;
};

// The first lambda holds its own copy of the record, because the locals in RoundTripCases are gone
// by the time the test calls it. The second needs no capture: T alone tells it what to read.
template <class T>
RoundTripCase Case(const char* name, T record, std::string expected) {
    return {name, [record] { return Write(record); }, [](const std::string& text) { return Write(Read<T>(text)); },
            std::move(expected)};
}

// Fills only some members of each record, so the expected texts also pin down what untouched
// members look like: 0, false or null according to their type.
std::vector<RoundTripCase> RoundTripCases() {
    LoginService_Login_Request login;
    login.platform = 1;
    login.account = "guest_77";
    // The quote inside the value must come out escaped, as p\"w in the JSON text.
    login.password = "p\"w";
    login.version = "1.0.12";

    LoginService_GetAccountInfo_Response account;
    account.retstatus = RetStatus{1000, "OK"};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. If the value passed through
    // floating point on the way it would come back as 9007199254740992 and the comparison would
    // fail.
    account.userMoney = std::vector<std::vector<int64_t>>{{2, 9007199254740993}, {3, 12}};
    // Larger than 4294967295, so it survives only if exp is handled as a 64-bit integer from end
    // to end.
    account.exp = 4500000000;
    account.lv = 31;

    RewardService_UpdatePiggyBankState_Request piggy;
    // The nested state is optional and has to be given a value before the arrow on the next line
    // may be used.
    piggy.piggyBankState = PiggyBankState{};
    piggy.piggyBankState->silverPigCoin = 120;
    piggy.price = 300;

    RewardService_UpdateDailyBingoState_Request daily;
    // Values are matched to members by position: state 3, baseReward 500, weightPara [1,2],
    // bingoBall 7, rewards unset. Reordering the struct's members would change what this line
    // means.
    daily.dailyBingoState = DailyBingoState{3, 500, std::vector<int32_t>{1, 2}, 7, std::nullopt};
    daily.watchAds = true;
    daily.price = 1.99;

    GameSettingService_GetGameSetting_Response setting;
    setting.retstatus = RetStatus{1000, std::nullopt};
    setting.gameSetting = GameSetting{};
    setting.gameSetting->maintainStr = "維護中";
    setting.gameSetting->totalbetmax = 5000;
    // Zeta is put in front of Alpha on purpose: a map sorted by key would write Alpha first and
    // break the expected text.
    setting.gameSetting->gamertp = engine::OrderedMap<std::string, std::string>{{"Zeta", "96.5"}, {"Alpha", "95"}};

    RewardService_GetTreasureBonus_Response timely;
    timely.retstatus = RetStatus{1203, "wait"};
    timely.bingoTimelyState = BingoTimelyState{};
    timely.bingoTimelyState->status = 2;
    timely.bingoTimelyState->luckyBonus = LuckyBonus{};
    timely.bingoTimelyState->luckyBonus->winPattern = std::vector<int32_t>{0, 1};
    // Positional again: baseRewards 10, one reward row [1,5], timeStamp 99, remainTime 60.
    timely.bingoTimelyState->treasureBonus = TreasureBonus{10, std::vector<std::vector<int64_t>>{{1, 5}}, 99, 60};

    BingoService_UpdateBingoBetAmount_Request bet;
    bet.seq = "A-1";
    // An empty list that is set, as opposed to an unset one: it must be written as [] and not as
    // null.
    bet.extraBalls = std::vector<int32_t>{};
    bet.winCredit = -5;

    // Long expected texts are split into adjacent raw literals that the compiler joins, so each
    // piece must end exactly where the next begins, comma included. Members appear in the order in
    // which they are written, and adding one to a record means extending its text here.
    return {
        Case("login request", login, R"({"platform":1,"account":"guest_77","password":"p\"w","version":"1.0.12"})"),
        Case("unset members are written as null", LoginService_CreateAccount_Request{},
             R"({"platform":0,"accountType":0,"fbToken":null,"appleToken":null,"ssid":0,"imeiCode":null,)"
             R"("mail":null,"advertisingId":null,"organic":null,"appsflyerConversionData":null,)"
             R"("adjustAttribution":null})"),
        Case("request without members", LoginService_GetAccountInfo_Request{}, "{}"),
        Case("big wheel status request", RewardService_GetBigWheelState_Request{},
             R"({"bigWheelState":null,"watchAds":false})"),
        Case("piggy bank price is an integer", piggy,
             R"({"piggyBankState":{"state":0,"silverPigMin":0,"silverPigMax":0,"silverPigCoin":120,)"
             R"("silverPigFeedback_rate":0,"silverPigFeedback_unit":0,"silverPigTimeStamp":0,"goldPigMin":0,)"
             R"("goldPigMax":0,"goldPigCoin":0,"goldPigFeedback_rate":0,"goldPigFeedback_unit":0,)"
             R"("goldPigTimeStamp":0,"rewards":null},"receipt":null,"signature":null,"productIndex":0,)"
             R"("productType":0,"price":300,"price_unit":0,"resetRewards":0})"),
        Case("daily bingo price is a number", daily,
             R"({"dailyBingoState":{"state":3,"baseReward":500,"weightPara":[1,2],"bingoBall":7,"rewards":null},)"
             R"("watchAds":true,"receipt":null,"signature":null,"productIndex":0,"productType":0,"price":1.99})"),
        Case("bet report keeps an empty list apart from null", bet,
             R"({"seq":"A-1","gameName":null,"totalBet":0,"bet":0,"extraBalls":[],"winCredit":-5,)"
             R"("beforeCredit":0,"afterCredit":0})"),
        Case("reply with resource rows and 64-bit values", account,
             R"({"retstatus":{"statuscode":1000,"statusMsg":"OK"},"userMoney":[[2,9007199254740993],[3,12]],)"
             R"("exp":4500000000,"lv":31})"),
        Case("game setting keeps the map's order", setting,
             R"({"retstatus":{"statuscode":1000,"statusMsg":null},"gameSetting":{"maintain":0,)"
             R"("maintainStr":"維護中","version":null,"startgamemoney":0,"fbrewards":0,"timerewardsgap":0,)"
             R"("friendsmax":0,"timeupdate":0,"totalbetmax":5000,"invitebonus":0,"gameupdate":0,"coupontime":0,)"
             R"("couponmoney":0,"coupontype":0,"newlucklevel":0,"newluckbouns":0,"couponmultiple":0,)"
             R"("luclywildstart":0,"luclywildend":0,"normalwildstart":0,"normalwildend":0,"limitmaxlevel":0,)"
             R"("mailupdate":0,"updateiosurl":null,"updateandroidurl":null,"newversionUrl":null,)"
             R"("gamertp":{"Zeta":"96.5","Alpha":"95"}}})"),
        Case("nested time-rewards state", timely,
             R"({"retstatus":{"statuscode":1203,"statusMsg":"wait"},"bingoTimelyState":{"status":2,)"
             R"("luckyBonus":{"tootalTreasures":0,"currentTreasures":0,"grand":0,"major":0,"minor":0,)"
             R"("winPattern":[0,1],"rewards":null},"luckyBonusWithAddValue":null,"treasureBonus":)"
             R"({"baseRewards":10,"rewards":[[1,5]],"timeStamp":99,"remainTime":60},"vaultBonus":null}})"),
        Case("empty reply carries only its status", LoginService_UpdateAvatorId_Response{}, R"({"retstatus":null})"),
    };
}

// Compares both passes with the literal and not just with each other, so a member lost or
// misplaced the same way in both directions is still caught.
TEST(RecordsTest, RecordsRoundTripWithMembersInDeclarationOrder) {
    for (const RoundTripCase& c : RoundTripCases()) {
        // Adds the case name to a failure message, since the loop shares the same two expectations
        // among all cases.
        SCOPED_TRACE(c.name);
        const std::string text = c.write();
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(c.rewrite(text), c.expected);
    }
}

// Every operation's request goes out as one object and its reply takes the status envelope.
struct OperationCheck {
    // The default-constructed request as text.
    std::string request;
    // The status code read from the sample reply, or 0 if no status was read.
    int32_t replyStatus;
};

// Joins one request type with one reply type. Naming the pair as template arguments already makes
// the compiler demand a mapping for both, before anything runs.
template <class Request, class Reply>
OperationCheck Check() {
    // Reply types must inherit the common status part; otherwise the build stops here, at the
    // offending pair.
    static_assert(std::is_base_of_v<ServerCommonData, Reply>);
    // The extra "unknown" member shows, for each reply type in turn, that a member without a
    // counterpart in the record does not make reading fail.
    const auto reply = Read<Reply>(R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"unknown":1})");
    // Falls back to 0 when the status is unset, so the mismatch with 1000 is reported by the test
    // instead of an empty optional being read.
    return {Write(Request{}), reply.retstatus ? reply.retstatus->statuscode : 0};
}

// A new operation is covered by adding its pair to this table. Some pairs share a reply type:
// getting the daily bingo, big wheel or piggy bank state is answered with the same record as
// updating it.
TEST(RecordsTest, EveryOperationHasItsRequestAndReplyRecords) {
    const OperationCheck checks[] = {
        Check<LoginService_Login_Request, LoginService_Login_Response>(),
        Check<LoginService_CreateAccount_Request, LoginService_CreateAccount_Response>(),
        Check<LoginService_UpdateFBToken_Request, LoginService_UpdateFBToken_Response>(),
        Check<LoginService_GetAccountInfo_Request, LoginService_GetAccountInfo_Response>(),
        Check<LoginService_GetAccountDetailInfo_Request, LoginService_GetAccountDetailInfo_Response>(),
        Check<LoginService_GetAvatorList_Request, LoginService_GetAvatorList_Response>(),
        Check<LoginService_UpdateAvatorId_Request, LoginService_UpdateAvatorId_Response>(),
        Check<LoginService_UnLockAvatorld_Request, LoginService_UnLockAvatorld_Response>(),
        Check<LoginService_CreditNotEnough_Request, LoginService_CreditNotEnough_Response>(),
        Check<LoginService_AppsflyerInfo_Request, LoginService_AppsflyerInfo_Response>(),
        Check<LoginService_UpdateAccountInfo_Request, LoginService_UpdateAccountInfo_Response>(),
        Check<JWTRefresh_Request, JWTRefresh_Response>(),
        Check<GameSettingService_GetGameSetting_Request, GameSettingService_GetGameSetting_Response>(),
        Check<GameSettingService_GetServerTimeStamp_Request, GameSettingService_GetServerTimeStamp_Response>(),
        Check<GameSettingService_GetServerSetting_Request, GameSettingService_GetServerSetting_Response>(),
        Check<MailService_GetMailList_Request, MailService_GetMailList_Response>(),
        Check<MailService_CollectMailReward_Request, MailService_CollectMailReward_Response>(),
        Check<MailService_UpdateMailFlag_Request, MailService_UpdateMailFlag_Response>(),
        Check<RewardService_CheckLvReward_Request, RewardService_CheckLvReward_Response>(),
        Check<RewardService_GetLvUpReward_Request, RewardService_GetLvUpReward_Response>(),
        Check<RewardService_CheckDailyReward_Request, RewardService_CheckDailyReward_Response>(),
        Check<RewardService_GetDailyReward_Request, RewardService_GetDailyReward_Response>(),
        Check<RewardService_CheckTimeReward_Request, RewardService_CheckTimeReward_Response>(),
        Check<RewardService_GetTimeReward_Request, RewardService_GetTimeReward_Response>(),
        Check<RewardService_CheckUnityAdsReward_Request, RewardService_CheckUnityAdsReward_Response>(),
        Check<RewardService_GetUnityAdsReward_Request, RewardService_GetUnityAdsReward_Response>(),
        Check<RewardService_GetFBFirstReward_Request, RewardService_GetFBFirstReward_Response>(),
        Check<RewardService_DeepLinkReward_Request, RewardService_DeepLinkReward_Response>(),
        Check<RewardService_GetDailyBingoState_Request, RewardService_UpdateDailyBingoState_Response>(),
        Check<RewardService_UpdateDailyBingoState_Request, RewardService_UpdateDailyBingoState_Response>(),
        Check<RewardService_CheckBingoTimelyReward_Request, RewardService_CheckBingoTimelyReward_Response>(),
        Check<RewardService_GetTreasureBonus_Request, RewardService_GetTreasureBonus_Response>(),
        Check<RewardService_GetVaultBonus_Request, RewardService_GetVaultBonus_Response>(),
        Check<RewardService_LuckyBonusPlayRequest_Request, RewardService_LuckyBonusPlayRequest_Response>(),
        Check<RewardService_LuckyBonusPlayWithAddValue_Request, RewardService_LuckyBonusPlayWithAddValue_Response>(),
        Check<RewardService_GetLuckyBonusRewards_Request, RewardService_GetLuckyBonusRewards_Response>(),
        Check<RewardService_GetLuckyBonusWithAddValueRewards_Request,
              RewardService_GetLuckyBonusWithAddValueRewards_Response>(),
        Check<RewardService_EndingLuckyBonusRequest_Request, RewardService_EndingLuckyBonusRequest_Response>(),
        Check<AchievementService_GetTotalBetAmout_Request, AchievementService_GetTotalBetAmout_Response>(),
        Check<AchievementService_GetTotalBetAmountReward_Request,
              AchievementService_GetTotalBetAmountReward_Response>(),
        Check<AchievementService_UpdateTotalBetAmount_Request, AchievementService_UpdateTotalBetAmount_Response>(),
        Check<BingoService_UpdateBingoBetAmount_Request, BingoService_UpdateBingoBetAmount_Response>(),
        Check<BingoService_UpdateBingoTakeWinCredit_Request, BingoService_UpdateBingoTakeWinCredit_Response>(),
        Check<FriendService_GetFriendUserInfo_Request, FriendService_GetFriendUserInfo_Response>(),
        Check<ShopService_Purchase_Request, ShopService_Purchase_Response>(),
        Check<RewardService_GetBigWheelState_Request, RewardService_UpdateBigWheelState_Response>(),
        Check<RewardService_UpdateBigWheelState_Request, RewardService_UpdateBigWheelState_Response>(),
        Check<RewardService_GetPiggyBankState_Request, RewardService_UpdatePiggyBankState_Response>(),
        Check<RewardService_UpdatePiggyBankState_Request, RewardService_UpdatePiggyBankState_Response>(),
    };
    for (const OperationCheck& check : checks) {
        // A request without members still has to be an object: it is written as {} and so passes,
        // whereas null or [] would not.
        EXPECT_EQ(check.request.front(), '{');
        EXPECT_EQ(check.replyStatus, 1000);
    }
}

TEST(RecordsTest, ReadingIgnoresUnknownMembersAndKeepsDefaultsForAbsentOnes) {
    // Unknown members are placed both at the top level, one with nested content, and inside the
    // status object, so skipping them is checked at both depths.
    const auto reply = Read<LoginService_Login_Response>(
        R"({"extra":{"deep":[1,2,3]},"jwt":"t0k","retstatus":{"statuscode":1203,"other":1}})");
    // Stops the test when the status is unset, because the next lines reach through the optional.
    ASSERT_TRUE(reply.retstatus);
    EXPECT_EQ(reply.retstatus->statuscode, 1203);
    EXPECT_FALSE(reply.retstatus->statusMsg);
    EXPECT_EQ(reply.jwt, "t0k");
    EXPECT_FALSE(reply.account);
    EXPECT_FALSE(reply.newVersion);

    // A member that is absent and one that is explicitly null end the same way for a nullable
    // member: unset.
    EXPECT_FALSE(Read<LoginService_Login_Response>("{}").retstatus);
    EXPECT_FALSE(Read<BingoService_UpdateBingoBetAmount_Response>(R"({"retstatus":null})").retstatus);
}

// A reward list starts with its three lists empty; an entry is found and replaced by its id.
TEST(RecordsTest, ARewardListFindsAndReplacesItsEntriesById) {
    RewardList_ra fresh;
    // The three lists of a fresh record are written as [] and not as null, unlike the unset lists
    // of other records in these tests.
    EXPECT_EQ(lobbyrecord::ToText(fresh),
              R"({"retstatus":null,"rewardlist":[],"oldTask":[],"rewardbest":[],"isReset":false})");
    EXPECT_EQ(fresh.GetReward(1), nullptr);

    // Id 7 occurs twice, at positions 0 and 2, with id 8 between them. That tells a lookup that
    // stops at the first match from an update that visits them all.
    auto list =
        Read<RewardList_ra>(R"({"rewardlist":[{"id":7,"rewardNum":5},{"id":8,"rewardNum":6},{"id":7,"rewardNum":9}],)"
                            R"("rewardbest":[{"id":1,"rewardId":3,"memberdId":"m1","bestValue":40}],"isReset":true})");
    ASSERT_NE(list.GetReward(7), nullptr);
    EXPECT_EQ(list.GetReward(7)->rewardNum, 5);  // the first with the id
    // An id that is not in the list gives a null pointer, so callers have to test the result
    // before using it.
    EXPECT_EQ(list.GetReward(9), nullptr);
    EXPECT_EQ((*list.rewardbest)[0].memberdId, "m1");
    EXPECT_TRUE(list.isReset);
    RewardList done;
    done.id = 7;
    done.rewardNumNow = 5;
    // Replaces each entry with id 7, not just the one GetReward would return: positions 0 and 2
    // both end up with rewardNumNow 5, while position 1 with id 8 keeps its rewardNum of 6.
    list.UpdateReward(done);
    EXPECT_EQ((*list.rewardlist)[0].rewardNumNow, 5);
    EXPECT_EQ((*list.rewardlist)[2].rewardNumNow, 5);
    EXPECT_EQ((*list.rewardlist)[1].rewardNum, 6);
}

// These texts are all valid JSON, so the exception comes from the mapping and not from the parser.
// The null for ssid fails because that member is not nullable, although null is accepted for
// retstatus. The last two are not objects at all.
TEST(RecordsTest, MembersOfTheWrongKindFailToMap) {
    const char* texts[] = {R"({"ssid":null})", R"({"ssid":"12"})", R"({"jwt":5})", R"({"retstatus":[]})", "[]", "7"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read<LoginService_Login_Response>(text), nlohmann::json::exception);
    }
}

// Reading accepts a number by its value and not by its spelling: 7.0 and 1e3 are whole and fit, so
// they read as 7 and 1000. A fraction, a value out of range, a boolean, a string or null is
// refused, not rounded, wrapped or converted.
TEST(RecordsTest, IntegerMembersTakeOnlyIntegersTheirTypeHolds) {
    // A member's JSON text and the value read, or nullopt where reading throws.
    const std::pair<const char*, std::optional<int64_t>> lv[] = {
        {"7", 7},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"7.0", 7},
        {"1e3", 1000},
        {"-0.0", 0},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"4294967297", {}},
        {"1e30", {}},
        {"-1e30", {}},
        {"2.9", {}},
        {"-0.5", {}},
        {"true", {}},
        {"false", {}},
        {"\"3\"", {}},
        {"null", {}},
        {"[]", {}},
        {"{}", {}},
    };
    // lv is a 32-bit member, so the accepted values end at -2147483648 and 2147483647. 4294967297
    // matters because cutting it to 32 bits would quietly give 1.
    for (const auto& [text, expected] : lv) {
        SCOPED_TRACE(text);
        // Wraps the bare value into an object, for example {"lv":7}, so that reading goes through
        // the record's own mapping.
        const std::string json = std::string(R"({"lv":)") + text + "}";
        if (expected)
            EXPECT_EQ(Read<LoginService_GetAccountInfo_Response>(json).lv, *expected);
        else
            EXPECT_THROW(Read<LoginService_GetAccountInfo_Response>(json), nlohmann::json::type_error);
    }
    // The same rule with 64-bit limits. 4294967297, refused for lv, is accepted here.
    // 9223372036854775808 is one above the maximum and still fits an unsigned 64-bit number, so a
    // plain cast would turn it negative.
    const std::pair<const char*, std::optional<int64_t>> exp[] = {
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"4294967297", 4294967297},
        {"9223372036854775808", {}},
        {"18446744073709551615", {}},
        {"9.3e18", {}},
        {"-9.3e18", {}},
        {"0.5", {}},
    };
    for (const auto& [text, expected] : exp) {
        SCOPED_TRACE(text);
        const std::string json = std::string(R"({"exp":)") + text + "}";
        if (expected)
            EXPECT_EQ(Read<LoginService_GetAccountInfo_Response>(json).exp, *expected);
        else
            EXPECT_THROW(Read<LoginService_GetAccountInfo_Response>(json), nlohmann::json::type_error);
    }
    // The same holds inside lists and nullable members.
    EXPECT_EQ(Read<LoginService_GetAccountInfo_Response>(R"({"userMoney":[[1,2],[3,4.0]]})").userMoney,
              (std::vector<std::vector<int64_t>>{{1, 2}, {3, 4}}));
    // The list as a whole may be null, which leaves it unset.
    EXPECT_FALSE(Read<LoginService_GetAccountInfo_Response>(R"({"userMoney":null})").userMoney);
    // One bad element is enough to refuse the whole list, even when the rows before it are fine.
    // The last text has a number where a row is expected.
    for (const char* text : {R"({"userMoney":[[1,2],[3,1e30]]})", R"({"userMoney":[[true]]})", R"({"userMoney":[1]})"})
        EXPECT_THROW(Read<LoginService_GetAccountInfo_Response>(text), nlohmann::json::type_error) << text;
    EXPECT_THROW(Read<LoginService_GetAvatorList_Response>(R"({"avatorList":[1,2.5]})"), nlohmann::json::type_error);
}

// Success means exactly 1000. The neighbouring 1001, zero and negative codes are there to rule out
// a range or sign test.
TEST(RecordsTest, OnlyTheSuccessCodeIsSuccess) {
    const std::pair<int32_t, bool> cases[] = {{1000, true}, {-1, false},   {-2, false},  {-3, false},
                                              {0, false},   {1203, false}, {1001, false}};
    for (const auto& [code, success] : cases) EXPECT_EQ((RetStatus{code, std::nullopt}.IsSucess()), success) << code;
}

// The pattern is followed from left to right until one value has come up three times. In
// {0,1,1,0,1} the last pick is the third 1, so the result is 1. In {0,1,2,0,1} nothing gets that
// far, so it is -1.
TEST(RecordsTest, WinTypeIsTheFirstPickValueSeenThreeTimes) {
    // In the last row 5 occurs three times but does not win, since it is not a pick value. The -1
    // is passed over too, and the three zeros decide the result.
    const std::pair<std::vector<int32_t>, int32_t> cases[] = {
        {{0, 1, 1, 0, 1}, 1}, {{2, 2, 0, 2}, 2}, {{0, 1, 2, 0, 1}, -1}, {{}, -1}, {{5, 5, 5, -1, 0, 0, 0}, 0}};
    // Both bonus types have their own GetWinType, so each pattern is given to both to keep them in
    // agreement.
    for (const auto& [pattern, winType] : cases) {
        LuckyBonus bonus;
        bonus.winPattern = pattern;
        LuckyBonusWithAddValue bought;
        bought.winPattern = pattern;
        EXPECT_EQ(bonus.GetWinType(), winType);
        EXPECT_EQ(bought.GetWinType(), winType);
    }
    // The pattern is unset here, not just empty, and must give -1 as well.
    EXPECT_EQ(LuckyBonus{}.GetWinType(), -1);
}

TEST(RecordsTest, EnvelopesCarryTheirEntityAsJsonText) {
    JWTRefresh_Request entity;
    // The quote gets escaped twice: once when the entity becomes text, giving a\"b, and again when
    // that text is stored as a string in the envelope, giving a\\\"b.
    entity.account = "a\"b";
    // New returns a reference to a shared object, so a later call to New changes what this
    // variable shows.
    IRequest& request = IRequest::New("slot.spin", entity);
    EXPECT_EQ(&IRequest::New("gameLogin", nullptr), &request);  // one shared envelope
    // The envelope now holds what the second New put in, not the slot.spin content. A null entity
    // is written as an empty string.
    EXPECT_EQ(Write(request), R"({"code":"gameLogin","entity":""})");
    // The result can be ignored because the reference taken earlier already points at the refilled
    // envelope.
    IRequest::New("slot.spin", entity);
    EXPECT_EQ(Write(request), R"({"code":"slot.spin","entity":"{\"account\":\"a\\\"b\"}"})");

    const auto response = Read<IResponse>(
        R"({"retstatus":{"statuscode":1000,"statusMsg":""},"code":"gameLoginReturn","entity":"{\"jwt\":\"x\"}"})");
    EXPECT_EQ(response.code, "gameLoginReturn");
    // The entity arrives as a string holding JSON and is parsed only when asked for, with the
    // caller choosing the record type.
    EXPECT_EQ(response.GetEntity<JWTRefresh_Response>().jwt, "x");
    EXPECT_FALSE(IResponse{}.code);

    EXPECT_EQ(Write(QORLobby::BaseRequest("lobby/x")),
              R"({"baseUrl":"lobby/x","baseSendTime":0,"baseQorToken":"","memberId":""})");

    QORLobby::BaseRequest body("keep");
    body.baseQorToken = "secret";
    // An empty address leaves the body's own "keep" in place. The raw literals use the delimiter x
    // because the text itself contains a parenthesis followed by a quote, which would end a plain
    // raw literal early.
    EXPECT_EQ(IRequestLobby::New(body, "").GetRequestJson(),
              R"x({"baseUrl":"keep","baseSendTime":0,"baseQorToken":"InitModel.GetInstance().GetQorToken()",)x"
              R"x("memberId":"InitModel.GetInstance().GetMemberId()"})x");
    // A non-empty address replaces the body's, and the clone carries it too. The first 21
    // characters are exactly the baseUrl member with its comma.
    EXPECT_EQ(IRequestLobby::New(body, "lobby/y").Clone().GetRequestJson().substr(0, 21), R"({"baseUrl":"lobby/y",)");
}

}  // namespace

TEST(RecordsTest, WideObjectsKeepTheirOrderAndFindEveryMember) {
    // A return-rate table of 20,000 titles in no sorted order, one name given twice: the later
    // value wins in the place of the first, as the platform's JSON has always read it.
    std::string table;
    // 7919 and 20011 share no factor and i stays below 20011, so the 20,000 names are all
    // different yet scattered: the first three are t12946, t5027 and t17119. Each value is its i,
    // which lets a lookup be checked against the name.
    for (int i = 20000; i > 0; --i)
        table += "\"t" + std::to_string(i * 7919 % 20011) + "\":\"" + std::to_string(i) + "\",";
    // Repeats the very first name, t12946, without a trailing comma. The text therefore has 20,001
    // pairs but only 20,000 distinct members.
    table += "\"t" + std::to_string(20000 * 7919 % 20011) + "\":\"again\"";
    const std::string text =
        R"({"gameSetting":{"version":"2","gamertp":{)" + table + R"(}},"retstatus":{"statuscode":1000}})";
    const auto reply = Read<GameSettingService_GetGameSetting_Response>(text);
    ASSERT_TRUE(reply.gameSetting && reply.gameSetting->gamertp);
    const auto& rates = *reply.gameSetting->gamertp;
    // Must hold before the walk below, which advances the iterator once per expected name and
    // would run past the end of a shorter map.
    ASSERT_EQ(rates.size(), 20000u);
    auto it = rates.begin();
    for (int i = 20000; i > 0; --i, ++it) ASSERT_EQ(it->first, "t" + std::to_string(i * 7919 % 20011));
    // The repeated name keeps its first position, as the walk has just shown, but carries the
    // later value.
    EXPECT_EQ(rates.At("t" + std::to_string(20000 * 7919 % 20011)), "again");
    EXPECT_EQ(rates.At("t" + std::to_string(7919 % 20011)), "1");
    EXPECT_EQ(reply.retstatus->statuscode, 1000);  // found after the wide member

    // Edited in place: removed and added members are found, the rest keep their order.
    Json j = Json::parse("{" + table + "}");
    ASSERT_EQ(j.size(), 20000u);
    EXPECT_EQ(j.erase("t" + std::to_string(5000 * 7919 % 20011)), 1u);
    EXPECT_FALSE(j.contains("t" + std::to_string(5000 * 7919 % 20011)));
    // This member stood directly behind the erased one, so finding it with its own value shows
    // that lookups still match positions after the removal.
    EXPECT_EQ(j.at("t" + std::to_string(4999 * 7919 % 20011)), "4999");
    j["added"] = 1;
    EXPECT_EQ(j.find("added").key(), "added");
    // A new member goes to the end, behind the existing ones.
    EXPECT_EQ(std::prev(j.end()).key(), "added");
    const Json copy = j;
    EXPECT_EQ(copy, j);
    // Looks a member up in the copy by name, so that a copy must answer lookups for itself as well
    // as compare equal.
    EXPECT_EQ(copy.at("t" + std::to_string(7919 % 20011)), "1");
    EXPECT_EQ(Json::parse(copy.dump()), j);
}
