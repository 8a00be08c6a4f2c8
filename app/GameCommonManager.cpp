/*
 * Tells the slot bridge and the bingo hub about each suspend or release before it updates its own
 * list of keys.
 */
#include "app/GameCommonManager.h"

#include "app/LobbyGameUpdate.h"
#include "app/bridge/GameBridge.h"
#include "data/LobbyShellHooks.h"
#include "ui/core/PanelManager.h"

#include <algorithm>

void GameCommonManager::OnLobbySuspend(const std::string& key) {
    GameBridge::Instance()->OnLobbyToGameTrigger("ON_GAME_SUSPEND", engine::ObjectArray{engine::Any(key)});
    LobbyGameUpdate::OnLobbySuspend(key);
    // A key suspended twice is listed once, so a single release drops it; both receivers above are
    // still told each time.
    if (std::find(heldKeys_.begin(), heldKeys_.end(), key) == heldKeys_.end()) heldKeys_.push_back(key);
}

void GameCommonManager::OnLobbyUnSuspend(const std::string& key) {
    GameBridge::Instance()->OnLobbyToGameTrigger("ON_GAME_UNSUSPEND", engine::ObjectArray{engine::Any(key)});
    LobbyGameUpdate::OnLobbyUnSuspend(key);
    heldKeys_.erase(std::remove(heldKeys_.begin(), heldKeys_.end(), key), heldKeys_.end());
}

void GameCommonManager::BindHooks() {
    // The hooks capture nothing and fetch the instance when they run.
    auto suspend = [](const std::string& key) { Instance()->OnLobbySuspend(key); };
    auto release = [](const std::string& key) { Instance()->OnLobbyUnSuspend(key); };
    LobbyShellHooks::Instance().onLobbySuspend = suspend;
    LobbyShellHooks::Instance().onLobbyUnSuspend = release;
    PanelManager::Hooks().onLobbySuspend = suspend;
    PanelManager::Hooks().onLobbyUnSuspend = release;
}
