#pragma once

#include <cstdint>
#include <functional>

// What the app root asks of the lobby stage and the game bridge, which install these when they
// exist. Unset: no game is open and the game reports idle.
struct LobbyShellHooks {
    // The open game's client state: 0 idle, 1 busy, 2 waiting for its server.
    std::function<int32_t()> gameState;
    // True while the lobby shows a game.
    std::function<bool()> isGameOpen;

    static LobbyShellHooks& hooks() {
        static LobbyShellHooks instance;
        return instance;
    }
    static int32_t GameState() { return hooks().gameState ? hooks().gameState() : 0; }
    static bool IsGameOpen() { return hooks().isGameOpen && hooks().isGameOpen(); }
};
