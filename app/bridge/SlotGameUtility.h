#pragma once

#include "app/bridge/GameTypeChecker.h"

#include <cstdint>

class SlotGameUtility {
public:
    // Slot ids lie above 100, bingo ids below; 100 itself is neither.
    static LobbyGameType GetGameType(int32_t id) {
        if (id > 100) return LobbyGameType::SlotGame;
        if (id < 100) return LobbyGameType::BingoGame;
        return LobbyGameType::None;
    }
};
