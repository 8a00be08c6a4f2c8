#pragma once

#include "data/models/LobbyData.h"

#include <cstdint>

// Bingo ids lie below 100; every other id is a slot game.
class GameTypeChecker {
public:
    static LobbyGameType CheckGameType(int32_t gameId) {
        return gameId < 100 ? LobbyGameType::BingoGame : LobbyGameType::SlotGame;
    }
};
