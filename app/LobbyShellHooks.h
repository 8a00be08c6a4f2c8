#pragma once

#include <cstdint>
#include <functional>

// What the app root asks of the lobby stage, which installs this when it exists. Unset: no game
// is open.
struct LobbyShellHooks {
    // True while the lobby shows a game.
    std::function<bool()> isGameOpen;

    static LobbyShellHooks& hooks() {
        static LobbyShellHooks instance;
        return instance;
    }
    static bool IsGameOpen() { return hooks().isGameOpen && hooks().isGameOpen(); }
};
