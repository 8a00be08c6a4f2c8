#pragma once

#include "data/models/SvItemEffect.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <string>

// An item or card, as the slot server sends it.
struct ItemInfo {
    int32_t itemId = 0;
    std::string itemName;
    std::string itemContent;
    std::string itemSettings;
    SvItemEffect itemEffect;  // a card's bet level fixes the bet while the card is in use
    int32_t memberOwn = 0;
    int32_t changeNum = 0;
    int32_t itemRare = 0;
    int32_t starLevel = 0;
    int32_t hallId = 0;
    double bet_min = 0;
    double bet_max = 0;
    std::string name_text_id;
    std::string explanation_text_id;
    int64_t totalBet = 0;
};
LOBBY_RECORD_DECL(ItemInfo)
