#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

// A Crullen hall's extra setting: its play times and pay table, carried for the server's game.
struct CrullenHallExtraSetting {
    std::vector<int32_t> playTime;
    std::vector<std::vector<int64_t>> payTable;
};
LOBBY_RECORD_DECL(CrullenHallExtraSetting)
