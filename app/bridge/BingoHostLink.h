#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the lobby calls of the local bingo host, which sits above the app: the host fills these in
// when it is linked into the program. Without a host every hook is empty.
struct BingoHostLink {
    using ValueCallback = std::function<void(int64_t)>;

    // BingoDummyServer.SetGame: builds the title's game server for the player's level, credit (all
    // 64 bits of it) and game-reward progress. Throws when the title has no game server.
    std::function<void(int32_t type, int32_t level, int64_t credit, int64_t taskValue, int64_t taskMaxValue,
                       ValueCallback updateMoney, ValueCallback updateGameRewardsValue,
                       ValueCallback updateExpBetValue)>
        setGame;
    std::function<void(int64_t money)> setMoney;
    std::function<void(int64_t money)> setMoneyAbsolute;
    std::function<int64_t()> getAllWinMoney;
    std::function<void()> clearGameWinMoney;
    std::function<void()> resetTaskValue;
    std::function<void()> resrartServer;
    std::function<void()> disConnect;
    // SceneRecorder.SetCurrentScene: the game scene that is loaded.
    std::function<void(const std::string& scene)> setCurrentScene;
    // The bingo title's name by its id ("Quenmoor" for 5).
    std::function<std::string(int32_t type)> gameTypeName;

    static BingoHostLink& Instance() {
        static BingoHostLink link;
        return link;
    }
    // The title's name; its decimal id while no host names it.
    static std::string GameTypeName(int32_t type) {
        const auto& name = Instance().gameTypeName;
        return name ? name(type) : std::to_string(type);
    }
    static void SetCurrentScene(const std::string& scene) {
        if (Instance().setCurrentScene) Instance().setCurrentScene(scene);
    }
};
