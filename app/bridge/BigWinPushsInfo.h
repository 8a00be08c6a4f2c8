#pragma once

#include "app/bridge/ItemInfo.h"
#include "net/DataStruct/RecordJsonFwd.h"
#include "ui/widgets/ScrollingData.h"

#include <cstdint>

// A big win pushed to other players: the amount, its tier and the chest or item it brought.
struct BigWinPushsInfo {
    int64_t winAmount = 0;
    WinScrollType winType = WinScrollType::Amazing;
    int32_t chestType = 0;
    int32_t itemType = 0;
    ItemInfo itemInfo;
};
LOBBY_RECORD_DECL(BigWinPushsInfo)
