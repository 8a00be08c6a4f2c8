#pragma once

#include "app/bridge/GameToLobbyData.h"
#include "app/bridge/LobbyToGameData.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

#include <map>
#include <string>

namespace Korvane {

// The contract a loaded game offers its host.
class IGameProvider {
public:
    using Params = std::map<std::string, engine::Any>;

    virtual ~IGameProvider() = default;
    virtual std::string GameID() const = 0;
    // Each the same record for the provider's whole life.
    virtual ::GameToLobbyData& GameToLobbyData() = 0;
    virtual ::LobbyToGameData& LobbyToGameData() = 0;

    engine::MulticastDelegate<void(int32_t, int32_t)> onGameStateChange;
    engine::MulticastDelegate<void(const std::string&, const engine::Any&)> onGameEventTrigger;
    engine::MulticastDelegate<void()> onRelease;

    // A null parameter set is accepted; the bridge passes none.
    virtual void Load(const Params* param) = 0;
    virtual void Unload(const Params* param) = 0;
    virtual void CallGameEvent(const std::string& evt, const engine::Any& param) = 0;
    // Drops every subscriber of the three events.
    virtual void Dispose() {
        onGameStateChange.Clear();
        onGameEventTrigger.Clear();
        onRelease.Clear();
    }
};

}  // namespace Korvane
