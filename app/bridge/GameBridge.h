#pragma once

#include "app/bridge/IGameProvider.h"
#include "core/SlotGameToLobbyEvent.h"
#include "core/singleton/SingletonBase.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The lobby side of the lobby-to-game contract: the current game's provider and the hooks each
// side registers for the other. A value hook handed out to a game stays safe to call after the
// game is released: it then answers the type's default and reaches nothing of the lobby.
class GameBridge : public SingletonBase<GameBridge> {
public:
    using SlotGameToLobbyUpdate = Korvane::Slot::SlotGameToLobbyUpdate;
    using ProviderFactory = std::function<std::unique_ptr<Korvane::IGameProvider>()>;

    GameBridge() = default;
    GameBridge(const GameBridge& other) : SingletonBase(other) {}

    void RegisterJWT(std::function<std::string()> getJWT, std::function<void(const std::string&)> setJWT);
    void RegisterGameToLobbyEvent(
        std::function<void(SlotGameToLobbyUpdate, const engine::ObjectArray&)> gameToLobbyEvent,
        std::function<int64_t()> lobbyCredit);
    void RegisterForceLogOutCallBack(std::function<void(const std::string&)> forceLogoutCallBack);
    void RegisterGetMaxBetIdCallBack(std::function<int32_t()> maxBetCallBack);
    void RegisterCheckJWTRefreshCallBack(std::function<bool()> checkJWTCallBack);
    void RegisterSoundCheckCallBack(std::function<bool()> soundCheckCallBack);
    void RegisterLobbyToGameEvent(std::function<void(const std::string&, const engine::ObjectArray&)> lobbyToGameEvent);
    void RegisterLanguageChangeEvent(std::function<void()> languageChangeEvent);

    // The value hooks as a game holds them.
    std::function<int64_t()> LobbyCredit() const;
    std::function<std::string()> GetJWT() const;
    std::function<bool()> IsDoRefreshJWT() const;
    std::function<void(const std::string&)> SetJWT() const;
    std::function<int32_t()> GetMaxBetLevel() const;
    std::function<bool()> Sound() const;

    // Each drops its notice when its hook is empty.
    void OnGameToLobbyTrigger(SlotGameToLobbyUpdate evt, const engine::ObjectArray& obj) const;
    void OnLobbyToGameTrigger(const std::string& evt, const engine::ObjectArray& obj) const;
    void ForceLogout(const std::string& msg) const;
    void OnLanguageChange(int32_t langType);

    // Never empty: a stand-by provider when no game is open.
    Korvane::IGameProvider& GameProvider();
    void SwitchSlotGameProvider();
    void Load();
    // Clears every hook, then disposes and forgets the provider.
    void OnRelease();

    // Makes the slot game's provider; installed by the slot framework. Unset: a stand-by provider.
    static ProviderFactory& SlotProviderFactory();

    int32_t CurrentLanguageType = 1;

private:
    struct Hooks {
        std::function<void(const std::string&, const engine::ObjectArray&)> LobbyToGameEvent;
        std::function<void(SlotGameToLobbyUpdate, const engine::ObjectArray&)> GameToLobbyEvent;
        std::function<int64_t()> LobbyCredit;
        std::function<void()> LanguageChangeEvent;
        std::function<void(const std::string&)> ForceLogoutCallBack;
        std::function<std::string()> GetJWT;
        std::function<bool()> IsDoRefreshJWT;
        std::function<void(const std::string&)> SetJWT;
        std::function<int32_t()> GetMaxBetLevel;
        std::function<bool()> Sound;
    };
    // Replaced whole on release, so a hook handed out earlier sees its own set emptied.
    std::shared_ptr<Hooks> hooks_ = std::make_shared<Hooks>();
    std::unique_ptr<Korvane::IGameProvider> curGameProvider;
};
