#pragma once

#include "app/bridge/BetLevelInfo.h"
#include "app/bridge/HallUnlockConditions.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <string>
#include <vector>

// One hall of a game. Its unlock conditions arrive as JSON text in `setting`.
class HallInfo {
public:
    int32_t id = 0;
    std::string hallName;
    int32_t sort = 0;
    int32_t vipCondition = 0;
    int64_t levelCondition = 0;
    std::vector<BetLevelInfo> betLevelInfoList;
    HallUnlockConditions unlockSetting;

    const std::string& setting() const { return _setting; }
    // Keeps the text and, when it is not empty, reads `unlockSetting` from it; throws the JSON
    // mapper's errors for text that is no unlock record.
    void Setsetting(std::string value);

private:
    std::string _setting;
};
LOBBY_RECORD_DECL(HallInfo)
