/*
 * Checks how the slot game's request and response records turn into JSON text and back. One test
 * compares the member names of default records with literal lists; the others build or parse a
 * record and compare single fields, raw JSON members or the whole text. They share a fixture that
 * swaps the request clock for a fixed one, so that the serial numbers of requests have a known
 * lower bound. Nothing goes over a network: each reply is a literal in the test that reads it.
 */
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/protocol/RequestRecords.h"
#include "slot/framework/protocol/ResponseRecords.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvane::Protocol;

// A plain function, because the clock is installed as a function pointer. It returns the same
// millisecond on each call, so two requests made in one test cannot get different serials from the
// time alone.
int64_t FixedClock() { return 1'700'000'000'123; }

class WireRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { SetRequestClock(&FixedClock); }
    // GoogleTest runs this after a failed ASSERT too, so a failing test does not leave the fixed
    // clock in place for the next one.
    void TearDown() override { SetRequestClock(nullptr); }
};

// The member names a default record is written with, in order.
template <class T>
std::vector<std::string> Names() {
    lobbyrecord::Json j;
    // T must be default constructible and have a to_json overload. The lists expected below are
    // not alphabetical, so the order can only be checked because Json keeps members in the order
    // they were written.
    to_json(j, T{});
    std::vector<std::string> names;
    for (const auto& [key, value] : j.items()) names.push_back(key);
    return names;
}

TEST_F(WireRecordsTest, RecordsCarryTheirDeclaredFieldNamesInDeclarationOrder) {
    using L = std::vector<std::string>;
    // Each row calls Names while the array is built, since its record type is a template argument
    // and cannot be picked in the loop. The vectors are compared whole: a missing, extra, renamed
    // or moved member fails the row. An empty list, as for JPMiniGameResult, means that the record
    // writes no members.
    struct Case {
        const char* record;
        L names, expected;
    } cases[] = {
        {"SpinRequestEntity", Names<SpinRequestEntity>(),
         L{"spinRequest", "machineType", "useItemId", "guideStateID", "machineId", "requestSN"}},
        {"SpinRequest", Names<SpinRequest>(),
         L{"betLine", "lineBet", "playerBet", "waysBet", "wayGameBetColumn", "operation", "extraBetType", "denom"}},
        {"InitRequestEntity", Names<InitRequestEntity>(),
         L{"machineType", "debug", "recoverySeqNoList", "cancelBuff", "machineId"}},
        {"DeviceInfo", Names<DeviceInfo>(), L{"oneSignal_id", "appFly_id", "deviceIp", "device_id", "extraData"}},
        {"InitResponseEntity", Names<InitResponseEntity>(),
         L{"defaultDenomIdx", "lineWayInfoList", "executeSetting", "denoms", "gambleTimes", "gambleLimit", "credit",
           "lv", "recoveryDatas", "buff", "betLevelList", "machineLastResult", "validBetLevels"}},
        {"SpinResponseEntity", Names<SpinResponseEntity>(),
         L{"spinResult", "gameSeq", "credit", "beforeCredit", "expInfo", "treasureDropData", "buff", "useItemResult",
           "creditAfterOtherBonus", "extendRounds", "allRoundBaseAndFreeGameTotalWin", "taskChangeInfo"}},
        {"SpinResult", Names<SpinResult>(),
         L{"playerTotalWin", "baseGameResult", "freeGameResult", "bonusGameResult", "jPMiniGameResult"}},
        {"BaseGameResult", Names<BaseGameResult>(),
         L{"usedTableIndex", "screenSymbol", "baseGameTotalWin", "lineGameResult", "waysGameResult",
           "specialFeatureResult", "displayInfo", "extendInfoForbaseGameResult"}},
        {"LineResult", Names<LineResult>(),
         L{"lineID", "lineWin_LR", "hitSymbol_LR", "hitWay_LR", "hitOdds_LR", "lineWin_RL", "hitSymbol_RL", "hitWay_RL",
           "hitOdds_RL"}},
        {"FreeGameSetting", Names<FreeGameSetting>(),
         L{"screenRow", "screenColumn", "symbolCount", "maxBetLine", "specialFeatureCount", "payTable", "lineTable",
           "vlineTable", "symbolAttribute", "gameHitPattern", "wheelUsePattern", "specialHitInfo", "mixGroupCount",
           "mixGroupSetting", "tableCount", "tableHitProbability", "wheelData", "freeGameExtendSetting"}},
        {"GambleResultEntity", Names<GambleResultEntity>(),
         L{"doublePlayResult", "playerWin", "playInfo", "spinCount"}},
        {"JPMiniGameResult", Names<JPMiniGameResult>(), L{}},
        {"LinkGameOneRoundResult", Names<LinkGameOneRoundResult>(),
         L{"playerWin", "usedTableIndex", "screenSymbol", "lineGameResult", "waysGameResult", "specialFeatureResult",
           "displayLogicInfo", "roundInfo", "displayInfo", "extendInfoForLinkGameResult"}},
        {"SpinResponse", Names<SpinResponse>(), L{"code", "entity"}},
    };
    // EXPECT rather than ASSERT, so one wrong record does not hide the rows after it; the record's
    // name tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(c.names, c.expected) << c.record;
}

TEST_F(WireRecordsTest, ASpinRequestAlwaysCarriesItsDenomAndASerialOfItsOwn) {
    // The serial is set on construction: second is never written to JSON, yet its requestSN is
    // read below.
    SpinRequestEntity first;
    SpinRequestEntity second;  // made in the same millisecond
    first.machineType = "Quibbert";
    // spinRequest is used without being assigned, so a default entity has to bring its nested
    // record along.
    first.spinRequest->operation = SpecialHitPattern::baseGame;
    // The full text shows how untouched members are written: numbers as 0, unset strings as null
    // and denom as 1, none of them left out. The serial is spliced in from the object because the
    // test knows only its lower bound.
    EXPECT_EQ(ToJsonText(first),
              R"({"spinRequest":{"betLine":0,"lineBet":0,"playerBet":0,"waysBet":0,"wayGameBetColumn":0,)"
              R"("operation":"baseGame","extraBetType":null,"denom":1},"machineType":"Quibbert","useItemId":0,)"
              R"("guideStateID":0,"machineId":null,"requestSN":")" +
                  *first.requestSN + "\"}");
    EXPECT_GE(std::stoll(*first.requestSN), FixedClock()) << "the request clock's milliseconds";
    // The clock stands still, so the step of one must come from the serial's own counting: if
    // first has 1700000000123, second has 1700000000124.
    EXPECT_EQ(std::stoll(*second.requestSN), std::stoll(*first.requestSN) + 1);
    // A parsed entity must keep the serial in the text and not one it was given on construction.
    EXPECT_EQ(FromJsonText<SpinRequestEntity>(ToJsonText(first)).requestSN, first.requestSN);
}

TEST_F(WireRecordsTest, ASpinReplyMapsWithFeaturesAbsentOrEmptyAndUnknownKeysIgnored) {
    const SpinResponseEntity base = FromJsonText<SpinResponseEntity>(
        R"({"spinResult":{"playerTotalWin":40,"baseGameResult":{"screenSymbol":[[1,2,3],[4,5,6]],)"
        R"("displayInfo":{"rngInfo":[[1],[17]]},"specialFeatureResult":[{"specialHitInfo":"freeGame_01",)"
        R"("specialScreenHitData":[[true,false]]}]}},"gameSeq":"g-1","unknown":{"x":1}})");
    // ASSERT ends the test here if either part is null, before the dereferences below.
    ASSERT_TRUE(base.spinResult && base.spinResult->baseGameResult);
    EXPECT_EQ(base.spinResult->playerTotalWin, 40);
    EXPECT_FALSE(base.spinResult->freeGameResult);
    const BaseGameResult& round = *base.spinResult->baseGameResult;
    ASSERT_EQ(round.screenSymbol->size(), 2u);
    EXPECT_EQ(round.screenSymbol->at(1), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(round.displayInfo->rngInfo->at(1)->at(0), 17);
    const SpecialFeatureResult& trigger = round.specialFeatureResult->at(0);
    EXPECT_EQ(trigger.specialHitInfo, SpecialHitInfo::freeGame_01);
    EXPECT_EQ(trigger.specialScreenHitData->at(0), (std::vector<bool>{true, false}));
    // A feature whose key is absent from the reply stays null, which callers can tell from one
    // that is present but empty.
    EXPECT_FALSE(round.lineGameResult);
    EXPECT_EQ(base.credit, 0) << "a missing key keeps the default";
    EXPECT_EQ(base.gameSeq, "g-1");

    // The counterpart of the absent case: the feature is there with zero totals and an empty list,
    // so both pointer and list must exist.
    const SpinResult free = FromJsonText<SpinResult>(
        R"({"freeGameResult":{"freeGameTotalWin":0,"totalRound":0,"freeGameOneRoundResult":[]}})");
    ASSERT_TRUE(free.freeGameResult);
    EXPECT_TRUE(free.freeGameResult->freeGameOneRoundResult->empty());
}

TEST_F(WireRecordsTest, ObjectFieldsAndTheLobbyRecordsSurviveAParseAndARewriteUnchanged) {
    // Nested null, an empty object, a fraction and a boolean are the values a rewrite could easily
    // drop or change. The literal has no spaces because dump() without arguments writes compact
    // text.
    const std::string extend = R"({"a":[1,{"b":null}],"c":"x","d":2.5,"e":{},"f":true})";
    const SpinResponseEntity reply = FromJsonText<SpinResponseEntity>(
        R"({"spinResult":{"baseGameResult":{"extendInfoForbaseGameResult":)" + extend +
        R"(},"bonusGameResult":[3,"4"]},"buff":{"itemId":9,"times":2,"effect":{"round":3}},"extendRounds":[{"gameSeq":"r2"}]})");
    EXPECT_EQ(reply.spinResult->baseGameResult->extendInfoForbaseGameResult.dump(), extend);
    // The check above covers reading alone; this second parse covers writing as well.
    const SpinResponseEntity again = FromJsonText<SpinResponseEntity>(ToJsonText(reply));
    EXPECT_EQ(again.spinResult->baseGameResult->extendInfoForbaseGameResult.dump(), extend);
    // The array mixes a number and a string, and each element must keep its type: 3 must not
    // become "3".
    EXPECT_EQ(again.spinResult->bonusGameResult.dump(), R"([3,"4"])");
    // These keys are not in alphabetical order, so a sorted rewrite would fail here, while the
    // keys of extend would not show it.
    EXPECT_EQ(again.buff.dump(), R"({"itemId":9,"times":2,"effect":{"round":3}})");
    ASSERT_EQ(again.extendRounds->size(), 1u);
    EXPECT_EQ(again.extendRounds->at(0).gameSeq, "r2");

    // The same reply nested in its envelope must be written exactly as it is when it stands alone.
    const SpinResponse whole =
        FromJsonText<SpinResponse>(R"({"code":"h5.spinResponse","entity":)" + ToJsonText(reply) + "}");
    EXPECT_EQ(ToJsonText(*whole.entity), ToJsonText(reply));
}

TEST_F(WireRecordsTest, AnInitReplyMapsItsOptionsStripsAndBetLevels) {
    const InitResponseEntity init = FromJsonText<InitResponseEntity>(
        R"({"defaultDenomIdx":1,"lineWayInfoList":[{"lineWayList":25,"lineWayPayment":25,"extraBetType":"none"}],)"
        R"("executeSetting":{"baseGameSetting":{"gameHitPattern":"LeftToRight","wheelData":[[{"wheelLength":3,"wheelData":[1,2,3]}]]},)"
        R"("freeGameSetting":{"tableHitProbability":[0.25,0.75],"freeGameExtendSetting":{"maxRound":50}}},)"
        R"("denoms":[1,5],"validBetLevels":{"1":100,"3":200},"recoveryDatas":[{"betLevel":2,"spinResultInfo":"{}"}]})");
    EXPECT_EQ(init.lineWayInfoList->at(0).lineWayPayment, 25);
    EXPECT_EQ(init.executeSetting->baseGameSetting->gameHitPattern, GameHitPattern::LeftToRight);
    EXPECT_EQ(init.executeSetting->baseGameSetting->wheelData->at(0)->at(0).wheelData, (std::vector<int32_t>{1, 2, 3}));
    // Exact comparison works because 0.25 and 0.75 have exact binary forms; a value such as 0.1
    // would depend on rounding.
    EXPECT_EQ(init.executeSetting->freeGameSetting->tableHitProbability, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(init.executeSetting->freeGameSetting->freeGameExtendSetting.dump(), R"({"maxRound":50})");
    ASSERT_TRUE(init.validBetLevels);
    // JSON keys are strings, so "1" and "3" have to become integers for the lookup by 3 to
    // succeed.
    ASSERT_EQ(init.validBetLevels->Count(), 2);
    int32_t bet = 0;
    EXPECT_TRUE(init.validBetLevels->TryGetValue(3, bet));
    EXPECT_EQ(bet, 200);
    EXPECT_EQ(init.recoveryDatas->at(0).betLevel, 2);
    // spinResultInfo arrives as JSON text inside a string; parsing the reply does not fill
    // spinResponse from it.
    EXPECT_FALSE(init.recoveryDatas->at(0).spinResponse);
    EXPECT_FALSE(init.denoms->empty());
    EXPECT_FALSE(init.betLevelList) << "a missing list stays null";
    // Compared with its own rewrite and not with the literal above, because writing adds the
    // members that the literal leaves out.
    EXPECT_EQ(ToJsonText(FromJsonText<InitResponseEntity>(ToJsonText(init))), ToJsonText(init));
}

}  // namespace
