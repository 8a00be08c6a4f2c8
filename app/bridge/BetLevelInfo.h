#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <string>

// One bet level a hall offers.
struct BetLevelInfo {
    std::string id;
    int32_t betLevel = 0;
    int32_t betCoin = 0;
};
LOBBY_RECORD_DECL(BetLevelInfo)
