#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

// A baccarat hall's extra setting: its bet range and bet steps, carried for the server's game.
struct BaccaratHallExtraSetting {
    std::vector<int64_t> betRange;
    std::vector<int64_t> betList;
    int32_t preferBetCount = 0;
};
LOBBY_RECORD_DECL(BaccaratHallExtraSetting)
