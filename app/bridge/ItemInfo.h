#pragma once

#include <cstdint>
#include <string>

// An item or card, as the slot server sends it.
struct ItemInfo {
    int32_t itemId = 0;
    std::string itemName;
};
