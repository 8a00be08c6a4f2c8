#pragma once

#include "core/SlotGameToLobbyEvent.h"
#include "engine/reflect/Any.h"
#include "engine/runtime/OrderedMap.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/bases/LiveHandle.h"

#include <optional>
#include <string>

namespace Korvane::Slot {

// Receives the lobby's notices for the game (kept until read, then broadcast on the game's bus)
// and forwards the game's updates to the lobby.
class GameBridgeProxy : public IProxy {
public:
    engine::OrderedMap<std::string, engine::ObjectArray> bufferData;

    GameBridgeProxy() = default;
    GameBridgeProxy(const GameBridgeProxy&) = delete;
    GameBridgeProxy& operator=(const GameBridgeProxy&) = delete;
    ~GameBridgeProxy() override = default;

    // Replaces the previous game's registration with the lobby's bridge.
    void Setup() override;
    void OnLobbyToGameTrigger(const std::string& evt, const engine::ObjectArray& args);
    // The stored arguments of `evt`, taken out; nothing when none are stored.
    std::optional<engine::ObjectArray> GetBufferData(const std::string& evt);
    void Release();
    void OnGameToLobbyTrigger(SlotGameToLobbyUpdate kind, const engine::ObjectArray& args);

private:
    // The lobby keeps the registered hook after this model is gone; it reaches it only while it lives.
    LiveHandle<GameBridgeProxy> live_{this};
};

}  // namespace Korvane::Slot
