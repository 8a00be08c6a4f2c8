/*
 * Passes notices between a bingo game and the lobby through static state and hooks. Game notices
 * and state changes go out to the registered hooks, and game triggers go to one replaceable
 * handler. The lobby suspends the game by adding keys, and the suspended flag stays up until the
 * last key is gone.
 */
#include "app/LobbyGameUpdate.h"

#include "app/bridge/GamePrefsName.h"
#include "app/bridge/GameTypeChecker.h"
#include "data/LobbyShellHooks.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

void LobbyGameUpdate::Init() {
    CurGameState() = GameState::None;
    StopAutoMode() = false;
    GameSuspendKeys().clear();
    GameSuspend() = false;
}

void LobbyGameUpdate::Procress(const LobbyGameUpdateData& data) {
    switch (data.Type()) {
        case LobbyGameUpdateType::LevelUp: LevelUpUpdate().Invoke(data.Data()); break;
        case LobbyGameUpdateType::GameIdle: GameIdleUpdate().Invoke(data.Data()); break;
        // Both completion kinds share one hook, whose handlers get the data but not the kind.
        case LobbyGameUpdateType::LevelComplete:
        case LobbyGameUpdateType::GameRewardComplete: LevelUpCompleteUpdate().Invoke(data.Data()); break;
    }
}

void LobbyGameUpdate::OnGameStateChange(GameState state) {
    // Stored before the hook runs, so handlers that read CurGameState see the new state.
    CurGameState() = state;
    GameStateChangeUpdate().Invoke(state);
}

void LobbyGameUpdate::OnLobbySuspend(const std::string& evt) {
    // The hook may not be installed; the lobby then holds no key, just as when another kind of
    // game is open.
    const auto& lobbyGameType = LobbyShellHooks::Instance().lobbyGameType;
    if (!lobbyGameType || lobbyGameType() != static_cast<int32_t>(LobbyGameType::BingoGame)) return;
    GameSuspendKeys().push_back(evt);
    GameSuspend() = true;
}

void LobbyGameUpdate::OnLobbyUnSuspend(const std::string& evt) {
    // With keys a, a, b, freeing a leaves b and the game stays suspended. The game kind is not
    // checked here, so a key can still be freed after the bingo game has closed.
    std::erase(GameSuspendKeys(), evt);
    if (GameSuspendKeys().empty()) GameSuspend() = false;
}

void LobbyGameUpdate::OnGameToLobbyTrigger(BingoGameToLobbyUpdate evt, const engine::ObjectArray& obj) {
    // A copy: the handler may replace itself while it runs.
    if (GameToLobbyHandler handler = GameToLobbyEvent()) handler(evt, obj);
}

void LobbyGameUpdate::RegisterGameToLobbyEvent(GameToLobbyHandler gameToLobbyEvent) {
    GameToLobbyEvent() = std::move(gameToLobbyEvent);
}

void LobbyGameUpdate::OnRelease() {
    // Init does not touch the handler, so it is cleared separately.
    GameToLobbyEvent() = {};
    Init();
}

int32_t LobbyGameUpdate::TempBetIndex() { return engine::PlayerPrefs::GetInt(GamePrefsName::GameTempBetIndex, 0); }

void LobbyGameUpdate::SetTempBetIndex(int32_t value) {
    engine::PlayerPrefs::SetInt(GamePrefsName::GameTempBetIndex, value);
    // Reads the value back so that GameTempIndex holds what the preferences return.
    GameTempIndex() = TempBetIndex();
}
