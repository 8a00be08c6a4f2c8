#pragma once

#include "core/BingoGameToLobbyEvent.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a bingo game tells the lobby.
enum class LobbyGameUpdateType : int32_t { LevelUp = 0, GameIdle = 1, LevelComplete = 2, GameRewardComplete = 3 };

struct LobbyGameUpdateData {
    LobbyGameUpdateData(LobbyGameUpdateType type, engine::ObjectArray param = {})
        : _type(type), _data(std::move(param)) {}
    LobbyGameUpdateType Type() const { return _type; }
    const engine::ObjectArray& Data() const { return _data; }

private:
    LobbyGameUpdateType _type;
    engine::ObjectArray _data;
};

// The static hub between whichever bingo title is loaded and the lobby: the bet table for the
// player's level, the last bet index, the game's state and notices, and the suspend keys the lobby
// holds over the game. Bingo titles and the local host call nothing else of the lobby. Main thread
// only.
class LobbyGameUpdate {
public:
    using BingoGameToLobbyUpdate = Pellarine::BingoGame::BingoGameToLobbyUpdate;
    using Hook = engine::MulticastDelegate<void(const engine::ObjectArray&)>;
    using LevelUpHandler = engine::Delegate<void(const engine::ObjectArray&)>;

    // Titles report these by number: do not renumber.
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
    using StateHook = engine::MulticastDelegate<void(GameState)>;
    using StateHandler = engine::Delegate<void(GameState)>;
    using GameToLobbyHandler = engine::Delegate<void(BingoGameToLobbyUpdate, const engine::ObjectArray&)>;

    // A fresh game: no state, no suspend keys. Handlers and bet data stay.
    static void Init();
    // Runs the handler of the notice's kind; an unknown kind or an empty handler does nothing.
    static void Procress(const LobbyGameUpdateData& data);
    static void OnGameStateChange(GameState state);
    // Held only while a bingo game is open; the same key may be held more than once.
    static void OnLobbySuspend(const std::string& evt);
    // Frees every hold of the key.
    static void OnLobbyUnSuspend(const std::string& evt);
    static void OnGameToLobbyTrigger(BingoGameToLobbyUpdate evt, const engine::ObjectArray& obj);
    static void RegisterGameToLobbyEvent(GameToLobbyHandler gameToLobbyEvent);
    // Drops the lobby's game handler, the suspend keys and the state; the registered hooks and the
    // bet data stay.
    static void OnRelease();

    static GameState& CurGameState() {
        static GameState state = GameState::None;
        return state;
    }
    static Hook& LevelUpUpdate() {
        static Hook hook;
        return hook;
    }
    static Hook& GameIdleUpdate() {
        static Hook hook;
        return hook;
    }
    static StateHook& GameStateChangeUpdate() {
        static StateHook hook;
        return hook;
    }
    static Hook& LevelUpCompleteUpdate() {
        static Hook hook;
        return hook;
    }
    static GameToLobbyHandler& GameToLobbyEvent() {
        static GameToLobbyHandler handler;
        return handler;
    }
    static std::vector<std::string>& GameSuspendKeys() {
        static std::vector<std::string> keys;
        return keys;
    }
    static bool StopGameAutoMode() { return StopAutoMode(); }
    static bool& GameSuspend() {
        static bool suspended = false;
        return suspended;
    }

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
    static int32_t& GameTempIndex() {
        static int32_t index = 0;
        return index;
    }

private:
    static bool& StopAutoMode() {
        static bool stop = false;
        return stop;
    }
};
