#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the data layer needs of the lobby shell above it (storage address, masks, suspend keys,
// the bingo hub, the language controller and the game bridge). The shell installs them at
// start-up; an unset hook does nothing and reads as empty or zero.
struct LobbyShellHooks {
    // LoginController.StoragePath: the storage server's base address, ending with "/".
    std::function<std::string()> storagePath;
    // MainControl.SetMask(type, isShow, isForceHide) with the mask kind as its number.
    std::function<void(int32_t type, bool isShow, bool isForceHide)> setMask;
    // GameCommonManager.OnLobbySuspend / OnLobbyUnSuspend.
    std::function<void(const std::string& key)> onLobbySuspend;
    std::function<void(const std::string& key)> onLobbyUnSuspend;
    // LobbyController.LobbyGameType: None 0, BingoGame 1, SlotGame 2.
    std::function<int32_t()> lobbyGameType;
    // LobbyGameUpdate.BetList, NowMaxBetIndex and TempBetIndex (writes).
    std::function<void(const std::vector<int32_t>& bets)> setBetList;
    std::function<void(int32_t index)> setNowMaxBetIndex;
    std::function<void(int32_t index)> setTempBetIndex;
    // LanguageController: CurrentType, OnLanguageChange (may be unset) and GetStringDelegate.
    std::function<void(int32_t language)> setLanguageControllerType;
    std::function<void(int32_t language)> languageControllerOnChange;
    std::function<void(std::function<std::string(int32_t id)> getString)> setGetStringDelegate;
    // GameBridge.OnLanguageChange.
    std::function<void(int32_t language)> bridgeOnLanguageChange;
    // GameIconSingleData's per-game loader (slot 2 or bingo 1); null for other kinds.
    std::function<std::shared_ptr<void>(int32_t gameId, int32_t lobbyGameType)> makeSingleLoader;

    static LobbyShellHooks& Instance() {
        static LobbyShellHooks hooks;
        return hooks;
    }
    // True while the lobby shows a game (slot or bingo); false while unset.
    static bool IsGameOpen() {
        const LobbyShellHooks& hooks = Instance();
        return hooks.lobbyGameType && hooks.lobbyGameType() != 0;
    }
};
