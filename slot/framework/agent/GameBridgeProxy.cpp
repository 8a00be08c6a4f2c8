/*
 * Carries lobby notices into the game and game updates out to the lobby. A notice's arguments are
 * stored under its name, then the bare name is broadcast, and a listener fetches the arguments
 * with GetBufferData. Setup must run first, since it registers the hook that brings the notices
 * in.
 */
#include "slot/framework/agent/GameBridgeProxy.h"

#include "app/bridge/GameBridge.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void GameBridgeProxy::Setup() {
    IProxy::Setup();
    bufferData.Clear();
    GameBridge::Instance()->RegisterLobbyToGameEvent(
        [weak = live_.weak()](const std::string& evt, const engine::ObjectArray& args) {
            if (GameBridgeProxy* self = weak.Get()) self->OnLobbyToGameTrigger(evt, args);
        });
}

void GameBridgeProxy::OnLobbyToGameTrigger(const std::string& evt, const engine::ObjectArray& args) {
    if (!args.empty()) {
        // Just the latest arguments per name are kept: two notices before a read leave the
        // second's. A notice without arguments leaves an earlier entry in place.
        bufferData.Remove(evt);
        bufferData.Add(evt, args);
    }
    if (listener) listener->Broadcast(evt);
    if (logger) logger->Log("[OnLobbyToGameTrigger]:EventName:" + evt);
}

std::optional<engine::ObjectArray> GameBridgeProxy::GetBufferData(const std::string& evt) {
    if (!bufferData.ContainsKey(evt)) return std::nullopt;
    // Copied out first, because Remove drops the stored entry; a second read gives nullopt.
    engine::ObjectArray args = bufferData[evt];
    bufferData.Remove(evt);
    return args;
}

void GameBridgeProxy::Release() { bufferData.Clear(); }

void GameBridgeProxy::OnGameToLobbyTrigger(SlotGameToLobbyUpdate kind, const engine::ObjectArray& args) {
    GameBridge::Instance()->OnGameToLobbyTrigger(kind, args);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GameBridgeProxy, "Korvane.Slot.GameBridgeProxy") { type.Base<Korvane::IProxy>(); }
