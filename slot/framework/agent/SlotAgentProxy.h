#pragma once

#include "app/bridge/GameToLobbyData.h"
#include "app/bridge/LobbyToGameData.h"
#include "engine/reflect/Any.h"
#include "slot/framework/bases/IProxy.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

class SlotAgent;

// How the game's commands and mediators reach their agent: its records, the game-to-lobby events,
// the lobby-facing game state and the suspension the lobby holds over the game.
class SlotAgentProxy : public IProxy {
public:
    Slot::SlotAgent* _slotAgent = nullptr;  // set by the agent when it binds
    // A null key is the one shared by hosts that suspend through CallGameEvent.
    std::vector<std::optional<std::string>> suspendKeys;

    SlotAgentProxy() = default;
    SlotAgentProxy(const SlotAgentProxy&) = delete;
    SlotAgentProxy& operator=(const SlotAgentProxy&) = delete;
    ~SlotAgentProxy() override;

    // The bound agent. With none bound, the agent the lobby opened this game with binds now; only a
    // scene started without the lobby gets a stand-alone agent. Once the lobby's agent has let the
    // game go, a bare agent that reaches no host answers the game's last calls.
    Slot::SlotAgent& SlotAgent();
    // The agent lets the game go (the lobby closed it).
    void Detach(const Slot::SlotAgent& agent);

    std::string GameID();
    ::GameToLobbyData& GameToLobbyData();
    ::LobbyToGameData& LobbyToGameData();
    const engine::Any& lobbyToGameEventParam();
    const std::string& GameVersion();
    void SetGameVersion(const std::string& version);
    bool IsUsingCard();
    bool IsRelease();
    // The extra bundles the lobby handed to the game, by name.
    const engine::OrderedMap<std::string, std::shared_ptr<engine::AssetBundle>>& variantBundles();
    // The bundle of the first entry whose name contains `name`, or null (callers then use their
    // built-in template).
    std::shared_ptr<engine::AssetBundle> GetVariantBundle(const std::string& name);
    bool IsSuspend();

    void OnSuspend(const std::optional<std::string>& key);
    void OnUnsuspend(const std::optional<std::string>& key);
    void BroadcastEvent(const std::string& evt, const engine::Any& param);
    void OnGameStateChange(int32_t state);
    void AddGameCloseEvent(const engine::Delegate<void()>& cb);
    void RemoveGameCloseEvent(const engine::Delegate<void()>& cb);

private:
    bool Holds(const std::optional<std::string>& key) const;
    void Warn(std::string_view text);

    std::unique_ptr<Slot::SlotAgent> standAlone_;
    std::unique_ptr<Slot::SlotAgent> released_;
};

}  // namespace Korvane::Slot
