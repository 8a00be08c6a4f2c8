/*
 * Checks that the bridge records turn JSON text into typed fields and back without losing the
 * values looked at. A table pairs each sample text with a check whose record type is hidden behind
 * std::function, so one loop can take unrelated records through the same path: read, check, write,
 * read again, check again. The remaining tests cover values that must be refused, the sorting of
 * halls, the setting text that carries the unlock conditions, and the dictionary built from a
 * machine's records. The tests share no state and can run in any order.
 */
#include "app/bridge/AddMemberExpInfo.h"
#include "app/bridge/BaccaratHallExtraSetting.h"
#include "app/bridge/BigWinAllInOneInfo.h"
#include "app/bridge/CrullenHallExtraSetting.h"
#include "app/bridge/GameDefine.h"
#include "app/bridge/HallContent.h"
#include "app/bridge/InGameJackpotInfo.h"
#include "app/bridge/LobbyToGameData.h"
#include "app/bridge/MachineInfo.h"
#include "app/bridge/TaskChangeInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A sample of each record as the server writes it, read, checked, written and read again: what
// goes out reads back the same.
struct RecordSample {
    const char* name;
    const char* json;
    // Hides the record type, so samples of different records fit in one vector.
    std::function<void(const std::string& json)> check;
};

// The written text is never compared with the sample, since key order and added defaults may
// differ. What counts is that the same check passes on both objects, so a field that is read but
// not written fails the second time.
template <class T>
T RoundTrip(const std::string& json, const std::function<void(const T&)>& check) {
    T first;
    lobbyrecord::FromText(json, first);
    check(first);
    // A fresh object, so a value missing from the written text cannot be covered by one left over
    // from the first read.
    T again;
    lobbyrecord::FromText(lobbyrecord::ToText(first), again);
    check(again);
    return first;
}

// The caller has to name T, because it cannot be deduced from a generic lambda. The check is
// captured by value, as the returned function outlives this call.
template <class T>
std::function<void(const std::string&)> Checks(std::function<void(const T&)> check) {
    return [check](const std::string& json) { RoundTrip<T>(json, check); };
}

TEST(BridgeRecordsTest, EachRecordReadsItsServerSampleAndWritesItBack) {
    const std::vector<RecordSample> samples = {
        {"BetLevelInfo", R"({"id": "b2", "betLevel": 2, "betCoin": 500})", Checks<BetLevelInfo>([](const auto& r) {
             EXPECT_EQ(r.id, "b2");
             EXPECT_EQ(r.betLevel, 2);
             EXPECT_EQ(r.betCoin, 500);
         })},
        {"HallUnlockConditions",
         R"({"open": true, "memberLv": {"require": 10, "least": 5}, "vipLv": {"require": 2, "least": 1},
             "memberBalance": {"require": 9000, "least": 100}, "hallId": 3, "extraSetting": "{}"})",
         Checks<HallUnlockConditions>([](const auto& r) {
             EXPECT_TRUE(r.open);
             EXPECT_EQ(r.memberLv.require, 10);
             EXPECT_EQ(r.vipLv.least, 1);
             EXPECT_EQ(r.memberBalance.require, 9000);
             EXPECT_EQ(r.hallId, 3);
             // Stays plain text here; its content is not parsed along with the conditions.
             EXPECT_EQ(r.extraSetting, "{}");
         })},
        {"HallContent",
         R"({"all": [{"id": 5, "hallName": "Gold", "sort": 2, "vipCondition": 1, "levelCondition": 30,
                      "betLevelInfoList": [{"id": "a", "betLevel": 1, "betCoin": 100}],
                      "setting": "{\"open\": true, \"memberLv\": {\"require\": 30, \"least\": 0}, \"hallId\": 5}"}],
             "enabled": []})",
         Checks<HallContent>([](const auto& r) {
             // Fatal, because the element is accessed right after. Inside a lambda it ends only
             // this one check, so the second pass and the other samples still run.
             ASSERT_EQ(r.all.size(), 1u);
             const HallInfo& hall = r.all[0];
             EXPECT_EQ(hall.hallName, "Gold");
             EXPECT_EQ(hall.levelCondition, 30);
             ASSERT_EQ(hall.betLevelInfoList.size(), 1u);
             EXPECT_EQ(hall.betLevelInfoList[0].betCoin, 100);
             // The unlock conditions come out of the setting text.
             EXPECT_TRUE(hall.unlockSetting.open);
             // The setting is a string that holds JSON of its own, hence the escaped quotes in the
             // sample. Reading a hall therefore parses twice: once for the hall and once for this
             // text.
             EXPECT_EQ(hall.unlockSetting.memberLv.require, 30);
             EXPECT_EQ(hall.unlockSetting.hallId, 5);
             EXPECT_TRUE(r.enabled.empty());
         })},
        {"CrullenHallExtraSetting", R"({"playTime": [30, 60], "payTable": [[1, 2], [3, 40000000000]]})",
         Checks<CrullenHallExtraSetting>([](const auto& r) {
             EXPECT_EQ(r.playTime, (std::vector<int32_t>{30, 60}));
             // 40000000000 does not fit in 32 bits, so the table needs 64-bit entries, while the
             // play times are 32-bit.
             EXPECT_EQ(r.payTable, (std::vector<std::vector<int64_t>>{{1, 2}, {3, 40000000000}}));
         })},
        {"BaccaratHallExtraSetting", R"({"betRange": [100, 5000], "betList": [100, 500, 1000], "preferBetCount": 2})",
         Checks<BaccaratHallExtraSetting>([](const auto& r) {
             EXPECT_EQ(r.betRange, (std::vector<int64_t>{100, 5000}));
             EXPECT_EQ(r.betList.size(), 3u);
             EXPECT_EQ(r.preferBetCount, 2);
         })},
        {"BigWinAllInOneInfo",
         R"({"marqueeInfo": {"marqueeMessage": "Ann won big"}, "chatMsgInfo": {"message": "wow"},
             "pushsInfo": {"winAmount": 125000, "winType": 2, "chestType": 1, "itemType": 4,
                           "itemInfo": {"itemId": 77, "itemName": "Chest", "itemEffect": {"round": 3}}},
             "bigWinActiveType": 5, "sourceQorGameId": "G1", "productQorGameId": "G2"})",
         Checks<BigWinAllInOneInfo>([](const auto& r) {
             EXPECT_EQ(r.marqueeInfo.marqueeMessage, "Ann won big");
             // The message is read even though its type is not among the active ones below;
             // activity does not filter the data.
             EXPECT_EQ(r.chatMsgInfo.message, "wow");
             EXPECT_EQ(r.pushsInfo.winAmount, 125000);
             // The number 2 in the JSON becomes an enum value.
             EXPECT_EQ(r.pushsInfo.winType, WinScrollType::MegaWin);
             EXPECT_EQ(r.pushsInfo.itemInfo.itemId, 77);
             EXPECT_EQ(r.pushsInfo.itemInfo.itemEffect.round, 3);
             // One number carries several types: 5 is 4 + 1, so two of the three are on and one is
             // off.
             EXPECT_TRUE(r.IsActive(BigWinAllInOneInfo::ActiveType::Marquee));
             EXPECT_FALSE(r.IsActive(BigWinAllInOneInfo::ActiveType::ChatMsg));
             EXPECT_TRUE(r.IsActive(BigWinAllInOneInfo::ActiveType::Pushs));
             EXPECT_EQ(r.productQorGameId, "G2");
         })},
        {"TaskChangeInfo",
         R"({"cycleNum": 4, "taskInfoList": [{"taskId": 9, "level": 1, "num": 3, "targetNum": 10, "type": "Spin",
             "param": null, "hallId": 2, "qorGameId": "G1", "status": "NotDone"}]})",
         Checks<TaskChangeInfo>([](const auto& r) {
             EXPECT_EQ(r.cycleNum, 4);
             ASSERT_EQ(r.taskInfoList.size(), 1u);
             EXPECT_EQ(r.taskInfoList[0].targetNum, 10);
             EXPECT_EQ(r.taskInfoList[0].type, "Spin");
             // A JSON null reads as no value, and has to be without a value again after the round
             // trip.
             EXPECT_FALSE(r.taskInfoList[0].param.has_value());
             // The status travels as text and is turned into the enum by the getter.
             EXPECT_EQ(r.taskInfoList[0].GetTaskStatus(), TaskStatus::NotDone);
         })},
        {"AddMemberExpInfo",
         R"({"lv": 12, "exp": 3400, "upgradeLv": 2, "balance": 90000,
             "upgradeGift": {"11": [{"itemId": 5}], "12": [{"itemId": 6}, {"itemId": 7}]},
             "upgradePrize": {"11": 1000, "12": 2000}, "upgradeCollectionItem": {"12": [{"chipId": 8, "name": "Ruby"}]},
             "vipLv": 1, "vipExp": 50, "upgradeVipLv": 0, "upgradeVipPrize": {}})",
         Checks<AddMemberExpInfo>([](const auto& r) {
             EXPECT_EQ(r.lv, 12);
             EXPECT_EQ(r.balance, 90000);
             // JSON object keys are always text, so "11" and "12" have to be converted into the
             // integer keys used below, and back into text when written.
             ASSERT_EQ(r.upgradeGift.size(), 2u);
             EXPECT_EQ(r.upgradeGift.At(12).size(), 2u);
             EXPECT_EQ(r.upgradeGift.At(12)[1].itemId, 7);
             EXPECT_EQ(r.upgradePrize.At(11), 1000);
             EXPECT_EQ(r.upgradeCollectionItem.At(12)[0].name, "Ruby");
             EXPECT_EQ(r.vipExp, 50);
             // An empty object gives an empty dictionary and is not an error.
             EXPECT_EQ(r.upgradeVipPrize.size(), 0u);
         })},
        {"MachineInfo",
         R"({"MachineID": 31, "MachineNumber": 7, "HallID": 2, "QorGameID": "G9", "allowReserved": true,
             "LastBigWinCountList": [1, 0], "curMonthRecordInfoList": [{"key": "AccumulateMagCount50", "value": 6}]})",
         Checks<MachineInfo>([](const auto& r) {
             EXPECT_EQ(r.MachineID, 31);
             EXPECT_TRUE(r.allowReserved);
             ASSERT_EQ(r.curMonthRecordInfoList.size(), 1u);
             // Entries are key and value pairs in a list; this read does not check the dictionary
             // made from them, which has its own test below.
             EXPECT_EQ(r.curMonthRecordInfoList[0].value, 6);
         })},
        {"InGameJackpotInfo",
         R"({"basePrizeInfo": {"grand": 1000000, "major": 50000, "minor": 2000, "mini": 500},
             "currentPrizeInfo": {"grand": 1234567}})",
         Checks<InGameJackpotInfo>([](const auto& r) {
             EXPECT_EQ(r.basePrizeInfo.major, 50000);
             EXPECT_EQ(r.currentPrizeInfo.grand, 1234567);
             // The sample has no initPrizeInfo, so its amounts keep their default of 0 instead of
             // causing a failure. The current prize likewise comes with one of its amounts only.
             EXPECT_EQ(r.initPrizeInfo.grand, 0);
         })},
        {"InGameJackpotHitInfo", R"({"level": 3, "prize": 77000})", Checks<InGameJackpotHitInfo>([](const auto& r) {
             EXPECT_EQ(r.level, 3);
             EXPECT_EQ(r.prize, 77000);
         })},
    };
    for (const RecordSample& sample : samples) {
        // Names the record in a failure message, since the checks all run from this one loop.
        SCOPED_TRACE(sample.name);
        sample.check(sample.json);
    }
}

TEST(BridgeRecordsTest, ReplyValuesThatDoNotFitTheirRecordAreRefused) {
    // Each entry builds its own record, so a failed read cannot affect the next case.
    const std::vector<std::function<void()>> broken = {
        [] {
            // The key is not a number, so it has no place in a dictionary with integer keys.
            AddMemberExpInfo r;
            lobbyrecord::FromText(R"({"upgradePrize": {"eleven": 5}})", r);
        },
        [] {
            // The key is a number but lies above the 32-bit limit of 2147483647; it must be
            // refused, not wrapped to some other level.
            AddMemberExpInfo r;
            lobbyrecord::FromText(R"({"upgradePrize": {"99999999999": 5}})", r);
        },
        [] {
            // The setter parses at once, so the error comes out of the call itself: memberLv must
            // be an object with its limits, not a bare 3.
            HallInfo hall;
            hall.Setsetting(R"({"memberLv": 3})");
        },
        [] {
            // A fraction is refused, not cut down to 1.
            BetLevelInfo r;
            lobbyrecord::FromText(R"({"betLevel": 1.5})", r);
        },
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(i);
        // The kind of exception is left open. A read that quietly fell back to a default would
        // fail here.
        EXPECT_ANY_THROW(broken[i]());
    }
}

TEST(BridgeRecordsTest, HallsSortByIdAndAnEmptySettingKeepsTheConditions) {
    HallContent content;
    // The ids are added out of order, and each name records the original id, so a hall can still
    // be recognised once its id is changed.
    for (int32_t id : {5, 1, 3}) {
        HallInfo hall;
        hall.id = id;
        hall.hallName = "hall " + std::to_string(id);
        content.all.push_back(hall);
        content.enabled.push_back(hall);
    }
    // The enabled list now holds the ids 3, 1, 3, the first of them still named "hall 5".
    content.enabled[0].id = 3;  // equal ids keep their order
    // One call sorts both lists.
    content.Sorting();
    std::vector<int32_t> all, enabled;
    for (const HallInfo& hall : content.all) all.push_back(hall.id);
    for (const HallInfo& hall : content.enabled) enabled.push_back(hall.id);
    EXPECT_EQ(all, (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(enabled, (std::vector<int32_t>{1, 3, 3}));
    // Among the two halls with id 3, "hall 5" was added first and must stay first. An unstable
    // sort could swap them, and the ids alone would not show it.
    EXPECT_EQ(content.enabled[1].hallName, "hall 5");
    EXPECT_EQ(content.enabled[2].hallName, "hall 3");

    HallInfo hall;
    hall.Setsetting(R"({"open": true, "hallId": 8})");
    // The empty text replaces the stored text but is not parsed, so the conditions from the call
    // before stay: open is still true and the hall id still 8.
    hall.Setsetting("");
    EXPECT_EQ(hall.setting(), "");
    EXPECT_TRUE(hall.unlockSetting.open);
    EXPECT_EQ(hall.unlockSetting.hallId, 8);
}

TEST(BridgeRecordsTest, MachineRecordsBuildTheirDictionaryOnlyWhenThereAreRecords) {
    MachineInfo machine;
    // A marker entry: it shows whether the dictionary was left alone or built anew.
    machine.curMonthRecordInfoDictionary.Set("kept", 1);
    // The record list is empty here, so the call must leave the marker in place.
    machine.ParseRecordToDictionary();
    EXPECT_EQ(machine.curMonthRecordInfoDictionary.size(), 1u);
    machine.curMonthRecordInfoList = {{"AccumulateMagCount20", 9}, {"AccumulateMagCount50", 6}};
    machine.ParseRecordToDictionary();
    // Two entries, not three: with records present the dictionary is replaced, not added to, and
    // the marker is gone.
    ASSERT_EQ(machine.curMonthRecordInfoDictionary.size(), 2u);
    EXPECT_EQ(machine.curMonthRecordInfoDictionary.At("AccumulateMagCount50"), 6);
    EXPECT_FALSE(machine.curMonthRecordInfoDictionary.ContainsKey("kept"));

    // Being const, it can show only what default construction gives: the skin type is the text
    // "none", not an empty one, while the lists are empty and the prize is 0.
    const LobbyToGameData fresh;
    EXPECT_EQ(fresh.skinType, "none");
    EXPECT_TRUE(fresh.hallContent.all.empty());
    EXPECT_EQ(fresh.inGameJackpotHitInfo.prize, 0);
    EXPECT_TRUE(fresh.variantBundles.empty());
    EXPECT_FALSE(GameDefine::IsBattlePass);
    EXPECT_EQ(GameDefine::MAX_G_LEVEL, 9);
}

}  // namespace
