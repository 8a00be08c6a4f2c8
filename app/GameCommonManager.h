#pragma once

#include "core/singleton/Singleton.h"

#include <string>
#include <vector>

// Lobby panels pause a running game through here: each suspend and release goes to the slot
// bridge and to the bingo hub alike, with the key that names who holds the game.
class GameCommonManager : public Singleton<GameCommonManager> {
public:
    static constexpr const char* OnBuyingKey = "OnBuying";

    void OnLobbySuspend(const std::string& key);
    void OnLobbyUnSuspend(const std::string& key);
    // The keys that hold the game now, each once, in the order they were taken.
    const std::vector<std::string>& HeldKeys() const { return heldKeys_; }

    // Routes the data layer's and the panel manager's suspend hooks here.
    static void BindHooks();

private:
    friend class Singleton<GameCommonManager>;
    GameCommonManager() = default;

    std::vector<std::string> heldKeys_;
};
