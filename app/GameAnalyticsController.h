#pragma once

#include "app/GameDataTable.h"
#include "app/GameTimerTable.h"
#include "app/GameWinTable.h"

#include <cstdint>
#include <memory>

// Measures a game visit from the opening of a bingo game (or a resume in game mode) to the
// return home (or a pause in game mode).
class GameAnalyticsController {
public:
    static void Initial(int32_t GameID);
    static void OnBackToLobby();

    static inline std::unique_ptr<GameTimerTable> GameTimer;
    static inline std::unique_ptr<GameDataTable> GameData;
    static inline std::unique_ptr<GameWinTable> GameWin;
};
