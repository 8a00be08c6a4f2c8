/*
 * Maps the bridge's records to and from the server's JSON. Most mappings are plain field lists
 * given to a macro; written out by hand are the dictionaries keyed by number and HallInfo, whose
 * unlock conditions go through an accessor pair. The dictionary serializer stands ahead of the
 * record mappings because records such as AddMemberExpInfo hold such dictionaries, and a
 * specialization must be declared before its first use.
 */
#include "app/bridge/AddMemberExpInfo.h"
#include "app/bridge/BaccaratHallExtraSetting.h"
#include "app/bridge/BigWinAllInOneInfo.h"
#include "app/bridge/CrullenHallExtraSetting.h"
#include "app/bridge/HallContent.h"
#include "app/bridge/InGameJackpotInfo.h"
#include "app/bridge/MachineInfo.h"
#include "app/bridge/TaskChangeInfo.h"
#include "app/bridge/TreasureDropData.h"

#include "net/DataStruct/RecordMapping.h"

#include <string>

namespace nlohmann {

// A dictionary keyed by number: a JSON object whose member names are the keys in decimal.
template <class V>
struct adl_serializer<engine::OrderedMap<int32_t, V>> {
    // Being a template on the JSON type, it serves whichever basic_json variant the records use.
    template <class Json>
    static void to_json(Json& j, const engine::OrderedMap<int32_t, V>& map) {
        // Starting from an object makes an empty map come out as {} and not as null. A map with
        // keys 5 and 12 gives the members "5" and "12".
        j = Json::object();
        for (const auto& item : map) j[std::to_string(item.first)] = item.second;
    }
    // Fills the map in place after emptying it, so a bad entry that throws partway leaves the
    // entries read before it in the map. Anything but an object, null included, is refused before
    // the map is touched.
    template <class Json>
    static void from_json(const Json& j, engine::OrderedMap<int32_t, V>& map) {
        if (!j.is_object()) throw Json::type_error::create(302, "a dictionary must be a JSON object", &j);
        map = engine::OrderedMap<int32_t, V>();
        for (const auto& [key, value] : j.items()) {
            size_t used = 0;
            int32_t number = 0;
            try {
                // std::stoi stops at the first character that is no digit and reports how many it
                // consumed: "12" gives 2 of 2 and passes, while "12a" gives 2 of 3 and is refused
                // below.
                number = std::stoi(key, &used);
            } catch (const std::exception&) {
                // Text with no number in it, an empty key or a value beyond int makes std::stoi
                // throw; zero sends these to the same type error as a half-read key, so callers
                // meet one kind of exception.
                used = 0;
            }
            if (used == 0 || used != key.size())
                throw Json::type_error::create(302, "a dictionary key must be a whole number, but is " + key, &j);
            // A fresh item for each entry, so nothing read for one key carries over to the next.
            V item{};
            engine::checkedjson::ReadValue(value, item);
            map.Set(number, std::move(item));
        }
    }
};

}  // namespace nlohmann

// Parts of the server's records that are read here only: their mappings stay in this file.
LOBBY_RECORD_SPEC(static, SvItemEffect, round, multiple, scatter, betLevel, qorGameId, itemType, UpCharge)
LOBBY_RECORD_SPEC(static, ChipInfo, chipId, typeId, name, content, qorGameId, memberOwn, changeNum, sellValue, UpCharge,
                  icon_name)
LOBBY_RECORD_SPEC(static, TaskInfo, taskId, level, num, targetNum, type, param, hallId, qorGameId, status)
LOBBY_RECORD_SPEC(static, HallUnlockUnit, require, least)

LOBBY_RECORD(ItemInfo, itemId, itemName, itemContent, itemSettings, itemEffect, memberOwn, changeNum, itemRare,
             starLevel, hallId, bet_min, bet_max, name_text_id, explanation_text_id, totalBet)
LOBBY_RECORD(TreasureDropData, items, collections)
LOBBY_RECORD(TaskChangeInfo, cycleNum, taskInfoList)
LOBBY_RECORD(AddMemberExpInfo, lv, exp, upgradeLv, balance, upgradeGift, upgradePrize, upgradeCollectionItem, vipLv,
             vipExp, upgradeVipLv, upgradeVipPrize)

LOBBY_RECORD(RecordInfo, key, value)
LOBBY_RECORD(MachineInfo, MachineID, MachineNumber, HallID, MemberID, QorGameID, Status, LastBigWinMag, ReserveTime,
             allowReserved, LastBigWinCountList, LastFreeGameCountList, curMonthRecordInfoList, lastMonthRecordInfoList,
             curMonthRecordInfoDictionary)

LOBBY_RECORD(BetLevelInfo, id, betLevel, betCoin)
LOBBY_RECORD(HallUnlockConditions, open, memberLv, vipLv, memberBalance, hallId, extraSetting)
LOBBY_RECORD(CrullenHallExtraSetting, playTime, payTable)
LOBBY_RECORD(BaccaratHallExtraSetting, betRange, betList, preferBetCount)
LOBBY_RECORD(HallContent, all, enabled)

// The unlock conditions travel as the text `setting`; reading it parses them through the property.
void to_json(::lobbyrecord::Json& j, const HallInfo& v) {
    // Assigning an object first drops whatever j held before the members are written.
    j = ::lobbyrecord::Json::object();
    ::lobbyrecord::Write(j, "id", v.id);
    ::lobbyrecord::Write(j, "hallName", v.hallName);
    ::lobbyrecord::Write(j, "sort", v.sort);
    ::lobbyrecord::Write(j, "vipCondition", v.vipCondition);
    ::lobbyrecord::Write(j, "levelCondition", v.levelCondition);
    ::lobbyrecord::Write(j, "betLevelInfoList", v.betLevelInfoList);
    ::lobbyrecord::Write(j, "setting", v.setting());
    ::lobbyrecord::Write(j, "unlockSetting", v.unlockSetting);
}
// Reads the plain members first and hands over the condition text last, through Setsetting and not
// by writing a field, so that the parsed conditions follow the text.
void from_json(const ::lobbyrecord::Json& j, HallInfo& v) {
    ::lobbyrecord::Reader read(j);
    read("id", v.id);
    read("hallName", v.hallName);
    read("sort", v.sort);
    read("vipCondition", v.vipCondition);
    read("levelCondition", v.levelCondition);
    read("betLevelInfoList", v.betLevelInfoList);
    read("unlockSetting", v.unlockSetting);
    // Starts from the text the record already holds, so if the read leaves it alone the same text
    // is set again.
    std::string setting = v.setting();
    read("setting", setting);
    v.Setsetting(std::move(setting));
}

// BigWinAllInOneInfo nests the three records listed before it. Its active type travels as a plain
// number of added flags: 5 is Marquee 1 plus Pushs 4, so IsActive answers true for those two and
// false for ChatMsg.
LOBBY_RECORD(BigWinChatMsgInfo, message)
LOBBY_RECORD(BigWinMarqueeInfo, marqueeMessage)
LOBBY_RECORD(BigWinPushsInfo, winAmount, winType, chestType, itemType, itemInfo)
LOBBY_RECORD(BigWinAllInOneInfo, marqueeInfo, chatMsgInfo, pushsInfo, bigWinActiveType, sourceQorGameId,
             productQorGameId)

LOBBY_RECORD(InGameJackpotPrizeInfo, grand, major, minor, mini)
LOBBY_RECORD(InGameJackpotInfo, basePrizeInfo, initPrizeInfo, currentPrizeInfo)
LOBBY_RECORD(InGameJackpotHitInfo, level, prize)
