#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The effect of an item or an active buff.
struct SvItemEffect {
    int32_t round = 0;
    int32_t multiple = 0;
    int32_t scatter = 0;
    int32_t betLevel = 0;
    std::vector<std::string> qorGameId;
    int32_t itemType = 0;
    int64_t UpCharge = 0;
};
