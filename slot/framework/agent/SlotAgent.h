#pragma once

#include "app/bridge/IGameProvider.h"
#include "core/IListener.h"
#include "engine/reflect/Any.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot {

class SlotAgentProxy;

// The game side of the lobby-to-game contract: the provider the lobby makes when it opens a slot
// game. It binds to the game scene once that scene's container has read its map.
class SlotAgent : public IGameProvider {
public:
    static constexpr const char* ENTRY_SCENE = "SlotScene";

    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<IListener> listener;             // injected
    bool IsRelease = false;                          // made by the lobby (not the stand-alone agent)

    SlotAgent() = default;
    SlotAgent(const SlotAgent&) = delete;
    SlotAgent& operator=(const SlotAgent&) = delete;
    ~SlotAgent() override;

    // Makes the lobby's bridge create a SlotAgent for every slot game it opens.
    static void Install();

    std::string GameID() const override;
    ::GameToLobbyData& GameToLobbyData() override { return gameToLobbyData; }
    ::LobbyToGameData& LobbyToGameData() override { return lobbyToGameData; }
    const engine::Any& bufferData() const { return bufferData_; }

    void Load(const Params* param) override;
    void Unload(const Params* param) override;
    void CallGameEvent(const std::string& evt, const engine::Any& param) override;
    // Releases the game's bus and container (when this agent bound to them) and clears the events.
    void Dispose() override;
    void ClearEvent();

    void BroadcastEvent(const std::string& evt, const engine::Any& param);
    void OnGameStateChange(int32_t state);

    // Joins the game scene's container: injects itself and becomes the agent of its models.
    void Bind();
    bool IsBound() const { return bound_; }

    // The model this agent serves: the injected one, or the owner of a stand-alone agent.
    SlotAgentProxy* Proxy() const { return proxy_; }

    // Host-to-game notices handled by the agent itself.
    void OnGameSuspend();
    void OnGameUnsuspend();

private:
    void OnInjectSettingReady();
    engine::Delegate<void()> ReadyHook();
    void StopWaitingForContainer();

protected:
    SlotAgentProxy* proxy_ = nullptr;

private:
    engine::Any bufferData_;
    ::GameToLobbyData gameToLobbyData;
    ::LobbyToGameData lobbyToGameData;
    bool bound_ = false;
    bool waitingForContainer_ = false;
};

}  // namespace Korvane::Slot
