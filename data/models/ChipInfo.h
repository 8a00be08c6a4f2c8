#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A collection item of a slot result's level-up rewards and treasure drops.
struct ChipInfo {
    int32_t chipId = 0;
    int32_t typeId = 0;
    std::optional<std::string> name;
    std::optional<std::string> content;
    std::optional<std::string> qorGameId;
    int32_t memberOwn = 0;
    int32_t changeNum = 0;
    int64_t sellValue = 0;
    int64_t UpCharge = 0;
    std::optional<std::string> icon_name;
};
