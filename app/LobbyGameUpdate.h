#pragma once

#include "data/LobbyShellHooks.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a bingo game tells the lobby.
enum class LobbyGameUpdateType : int32_t { LevelUp = 0, GameIdle = 1, LevelComplete = 2, GameRewardComplete = 3 };
enum class BingoGameToLobbyUpdate : int32_t { ON_CREDIT_NOT_ENOUGH = 0 };

struct LobbyGameUpdateData {
    LobbyGameUpdateData(LobbyGameUpdateType type, engine::ObjectArray data = {}) : Type(type), Data(std::move(data)) {}
    LobbyGameUpdateType Type;
    engine::ObjectArray Data;
};

// The static hub between a running bingo game and the lobby: the bet table for the player's
// level, the last bet index, the lobby's hooks and the game's notices. Main thread only.
class LobbyGameUpdate {
public:
    using Hook = engine::MulticastDelegate<void(const engine::ObjectArray&)>;
    using LevelUpHandler = engine::Delegate<void(const engine::ObjectArray&)>;

    // The bingo game's state as the lobby keeps it.
    enum class GameState : int32_t {
        None = 0,
        Init = 1,
        Idle = 2,
        StartDealingBall = 3,
        DealingBall = 4,
        FinishDealingBall = 5,
        PlayExtraBall = 6,
        WaitingForChooseWildBall = 7,
        FinishExtraBall = 8,
        Settlement = 9,
        RoundEnd = 10,
    };

    // The bet amounts for the player's level; unset until the lobby has them.
    static std::optional<std::vector<int32_t>>& BetList() {
        static std::optional<std::vector<int32_t>> list;
        return list;
    }
    static int32_t& NowMaxBetIndex() {
        static int32_t index = 0;
        return index;
    }
    // The last bet index chosen in a bingo game, kept in the preferences as "GameTempBetIndex".
    static int32_t TempBetIndex();
    static void SetTempBetIndex(int32_t value);
    static int32_t GameTempIndex() { return GameTempIndexSlot(); }

    // Raised by Procress for a level-up notice; the bingo host and controller listen.
    static Hook& LevelUpUpdate() {
        static Hook hook;
        return hook;
    }
    static Hook& LevelUpCompleteUpdate() {
        static Hook hook;
        return hook;
    }
    static Hook& GameIdleUpdate() {
        static Hook hook;
        return hook;
    }
    // Held while a lobby event suspends the open bingo game.
    static bool& GameSuspend() {
        static bool suspended = false;
        return suspended;
    }
    // The keys the lobby holds over the open bingo game; the same key may be held twice.
    static std::vector<std::string>& GameSuspendKeys() {
        static std::vector<std::string> keys;
        return keys;
    }
    // Taken only while a bingo game is open; a release always applies and frees every copy.
    static void OnLobbySuspend(const std::string& key) {
        const auto& lobbyGameType = LobbyShellHooks::Instance().lobbyGameType;
        if (!lobbyGameType || lobbyGameType() != 1) return;
        GameSuspendKeys().push_back(key);
        GameSuspend() = true;
    }
    static void OnLobbyUnSuspend(const std::string& key) {
        std::erase(GameSuspendKeys(), key);
        if (GameSuspendKeys().empty()) GameSuspend() = false;
    }
    static bool& StopGameAutoMode() {
        static bool stop = false;
        return stop;
    }

    static GameState CurrentGameState() { return StateSlot(); }
    // Every state report; registrants add and remove their own handler.
    static engine::MulticastDelegate<void(GameState)>& GameStateChangeUpdate() {
        static engine::MulticastDelegate<void(GameState)> hook;
        return hook;
    }
    static void OnGameStateChange(GameState state) {
        StateSlot() = state;
        GameStateChangeUpdate().Invoke(state);
    }

    // A bingo game opens: its state, auto-mode stop and suspension start afresh; handlers stay.
    static void Init() {
        StateSlot() = GameState::None;
        StopGameAutoMode() = false;
        GameSuspend() = false;
    }
    // Going home: as Init, and the game's events reach the lobby no more.
    static void OnRelease() {
        GameToLobbyHandler() = {};
        Init();
    }

    // Runs the lobby hook of the notice's type; a type above 3 or an unset hook does nothing.
    static void Procress(const LobbyGameUpdateData& data) {
        switch (data.Type) {
            case LobbyGameUpdateType::LevelUp: LevelUpUpdate().Invoke(data.Data); break;
            case LobbyGameUpdateType::GameIdle: GameIdleUpdate().Invoke(data.Data); break;
            case LobbyGameUpdateType::LevelComplete:
            case LobbyGameUpdateType::GameRewardComplete: LevelUpCompleteUpdate().Invoke(data.Data); break;
        }
    }

    // The lobby's handler of game-to-lobby events (the credit running short, ...).
    static engine::Delegate<void(BingoGameToLobbyUpdate, const engine::ObjectArray&)>& GameToLobbyHandler() {
        static engine::Delegate<void(BingoGameToLobbyUpdate, const engine::ObjectArray&)> handler;
        return handler;
    }
    static void RegisterGameToLobbyEvent(engine::Delegate<void(BingoGameToLobbyUpdate, const engine::ObjectArray&)> handler) {
        GameToLobbyHandler() = std::move(handler);
    }
    static void OnGameToLobbyTrigger(BingoGameToLobbyUpdate evt, const engine::ObjectArray& obj) {
        if (GameToLobbyHandler()) GameToLobbyHandler()(evt, obj);
    }

private:
    static int32_t& GameTempIndexSlot() {
        static int32_t index = 0;
        return index;
    }
    static GameState& StateSlot() {
        static GameState state = GameState::None;
        return state;
    }
};
