#pragma once

#include "engine/runtime/OrderedMap.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One statistic of a machine, such as "AccumulateMagCount50": the wins of that multiple.
struct RecordInfo {
    std::string key;
    int64_t value = 0;

    RecordInfo() = default;
    RecordInfo(std::string k, int64_t v) : key(std::move(k)), value(v) {}
};

// The machine the player sits at, as the lobby hands it to a slot game.
struct MachineInfo {
    int32_t MachineID = 0;
    int32_t MachineNumber = 0;
    int32_t HallID = 0;
    std::string MemberID;
    std::string QorGameID;
    std::string Status;
    int64_t LastBigWinMag = 0;
    int64_t ReserveTime = 0;
    bool allowReserved = false;
    std::vector<int32_t> LastBigWinCountList;
    std::vector<int32_t> LastFreeGameCountList;
    std::vector<RecordInfo> curMonthRecordInfoList;
    std::vector<RecordInfo> lastMonthRecordInfoList;
    engine::OrderedMap<std::string, int64_t> curMonthRecordInfoDictionary;

    // Rebuilds the dictionary from this month's records when there are any; a later record of a
    // key replaces an earlier one.
    void ParseRecordToDictionary() {
        if (curMonthRecordInfoList.empty()) return;
        curMonthRecordInfoDictionary = {};
        for (const RecordInfo& record : curMonthRecordInfoList)
            curMonthRecordInfoDictionary.Set(record.key, record.value);
    }
};
LOBBY_RECORD_DECL(RecordInfo)
LOBBY_RECORD_DECL(MachineInfo)
