#pragma once

#include <cstdint>
#include <string>

enum class ResourceItemType : int32_t { NONE = -1, GOLD = 1, MONEY = 2, EXP = 3 };

// The name of a kind ("MONEY"), or its number for a code outside the enum.
std::string ResourceItemTypeName(ResourceItemType type);
