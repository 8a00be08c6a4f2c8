#pragma once

#include "app/bridge/HallInfo.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <vector>

// The halls of a game: all of them, and those open.
class HallContent {
public:
    std::vector<HallInfo> all;
    std::vector<HallInfo> enabled;

    // Orders both lists by id; halls with equal ids keep their order.
    void Sorting();
};
LOBBY_RECORD_DECL(HallContent)
