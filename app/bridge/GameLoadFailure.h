#pragma once

#include <functional>

// What a game load that failed undoes before the lobby's own failure handling runs, so the player
// is never left behind a loading page, with game-mode bars, live game hooks or an open game record.
struct GameLoadFailure {
    // The bars' return to lobby mode (UpDownBarObj.OnBackToLobby).
    std::function<void()> barsBackToLobby;
    // Closes the per-game analytics records (GameAnalyticsController.OnBackToLobby).
    std::function<void()> closeGameAnalytics;

    static GameLoadFailure& Hooks() {
        static GameLoadFailure hooks;
        return hooks;
    }
    // Hides the loading page, puts the bars back, releases the slot bridge and the bingo hub, and
    // closes the game's analytics.
    static void Recover();
};
