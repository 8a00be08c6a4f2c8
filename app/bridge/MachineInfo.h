#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One statistic of a machine, such as "AccumulateMagCount50": the wins of that multiple.
struct RecordInfo {
    std::string key;
    int64_t value = 0;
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
};
