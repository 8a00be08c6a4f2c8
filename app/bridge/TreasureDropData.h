#pragma once

#include "app/bridge/ItemInfo.h"
#include "data/models/ChipInfo.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <vector>

// The items and collection chips a spin dropped, as the slot server sends them.
struct TreasureDropData {
    std::vector<ItemInfo> items;
    std::vector<ChipInfo> collections;
};
LOBBY_RECORD_DECL(TreasureDropData)
