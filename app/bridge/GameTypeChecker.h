#pragma once

#include <cstdint>

// Whether a game is open and of which kind. Stored in scene files; do not renumber.
enum class LobbyGameType { None = 0, BingoGame = 1, SlotGame = 2 };

// Bingo ids lie below 100; every other id is a slot game.
class GameTypeChecker {
public:
    static LobbyGameType CheckGameType(int32_t gameId) {
        return gameId < 100 ? LobbyGameType::BingoGame : LobbyGameType::SlotGame;
    }
};

struct GamePrefsName {
    static constexpr const char* GameTempBetIndex = "GameTempBetIndex";
};
