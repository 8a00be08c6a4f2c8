#pragma once

#include "engine/reflect/Any.h"
#include "slot/framework/bases/IProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The pick feature: the operation behind each option, the player's choice and the option data
// the game's free-game parser leaves for the pick screen.
class LuckyDrawProxy : public IProxy {
public:
    std::vector<std::string> specialOperations;
    std::string operation;
    int32_t playerSelectIndex = -1;
    engine::Any initialData;
};

}  // namespace Korvane::Slot
