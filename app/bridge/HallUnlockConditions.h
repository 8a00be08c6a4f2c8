#pragma once

#include "data/models/HallUnlockUnit.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <string>

// What a player needs to enter a hall, as a hall's setting text gives it.
struct HallUnlockConditions {
    bool open = false;
    HallUnlockUnit memberLv;
    HallUnlockUnit vipLv;
    HallUnlockUnit memberBalance;
    int32_t hallId = 0;
    std::string extraSetting;
};
LOBBY_RECORD_DECL(HallUnlockConditions)
