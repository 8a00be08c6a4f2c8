#pragma once

#include "core/singleton/Singleton.h"

#include <string>

// Lobby panels pause a running game through here: each suspend and release goes to the slot
// bridge and to the bingo hub alike, with the key that names who holds the game.
class GameCommonManager : public Singleton<GameCommonManager> {
public:
    static constexpr const char* OnBuyingKey = "OnBuying";

    void OnLobbySuspend(const std::string& key);
    void OnLobbyUnSuspend(const std::string& key);

    // Routes the data layer's and the panel manager's suspend hooks here.
    static void BindHooks();

private:
    friend class Singleton<GameCommonManager>;
    GameCommonManager() = default;
};
