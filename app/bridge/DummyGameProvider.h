/*
 * Gives GameBridge a provider that can be called when no game is open, with loading, unloading and
 * game events doing nothing.
 */
#pragma once

#include "app/bridge/GameToLobbyData.h"
#include "app/bridge/IGameProvider.h"
#include "app/bridge/LobbyToGameData.h"
#include "engine/reflect/Any.h"

#include <string>

// The stand-by provider while no game is open: records at their defaults, state idle.
class DummyGameProvider : public Korvane::IGameProvider {
public:
    std::string GameID() const override { return {}; }
    ::GameToLobbyData& GameToLobbyData() override { return gameToLobbyData; }
    ::LobbyToGameData& LobbyToGameData() override { return lobbyToGameData; }
    // Ignores its parameters, so the null that GameBridge::Load passes is fine here.
    void Load(const Params*) override {}
    void Unload(const Params*) override {}
    void CallGameEvent(const std::string&, const engine::Any&) override {}

private:
    ::GameToLobbyData gameToLobbyData;
    ::LobbyToGameData lobbyToGameData;
};
