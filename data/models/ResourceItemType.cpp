/*
 * Maps a resource kind to its name for messages.
 */
#include "data/models/ResourceItemType.h"

std::string ResourceItemTypeName(ResourceItemType type) {
    switch (type) {
        case ResourceItemType::NONE: return "NONE";
        case ResourceItemType::GOLD: return "GOLD";
        case ResourceItemType::MONEY: return "MONEY";
        case ResourceItemType::EXP: return "EXP";
    }
    // Reached for codes outside the enum: a value cast from 9 gives "9".
    return std::to_string(static_cast<int32_t>(type));
}
