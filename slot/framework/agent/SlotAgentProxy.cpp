/*
 * Finds the agent that serves the game and passes the models' calls to it. Nearly every accessor
 * goes through SlotAgent(), which picks an agent on first need and remembers it, so even a plain
 * read can bind or create one. Suspension is kept here instead, as a list of held keys whose
 * changes are broadcast on the game's bus.
 */
#include "slot/framework/agent/SlotAgentProxy.h"

#include "app/bridge/GameBridge.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/LockEvent.h"
#include "slot/framework/agent/SlotAgentProxyEvent.h"
#include "slot/framework/agent/SlotDummyAgent.h"

#include <algorithm>

namespace Korvane::Slot {

// Defined here because the header only forward-declares SlotAgent, and unique_ptr needs the
// complete type to delete it.
SlotAgentProxy::~SlotAgentProxy() = default;

Slot::SlotAgent& SlotAgentProxy::SlotAgent() {
    if (_slotAgent) return *_slotAgent;
    // The stand-alone agent registers its own hooks with the bridge; it must never replace those
    // of a game the lobby opened, whatever order the scene asks in.
    auto* opened = dynamic_cast<Slot::SlotAgent*>(&GameBridge::Instance()->GameProvider());
    // The cast gives null for a provider of another type, and IsRelease is true only after the
    // lobby's Load.
    if (opened && opened->IsRelease) {
        opened->Bind();
        _slotAgent = opened;
        return *opened;
    }
    if (released_) return *released_;
    auto dummy = std::make_unique<SlotDummyAgent>();
    SlotDummyAgent& agent = *dummy;
    standAlone_ = std::move(dummy);
    // Set before Start, so that a call to SlotAgent() made while the agent starts finds this one
    // instead of creating a second.
    _slotAgent = &agent;
    agent.Start(*this);
    return agent;
}

void SlotAgentProxy::Detach(const Slot::SlotAgent& agent) {
    // An agent that is no longer the current one must not unhook its successor.
    if (_slotAgent != &agent) return;
    _slotAgent = nullptr;
    released_ = std::make_unique<Slot::SlotAgent>();
}

std::string SlotAgentProxy::GameID() { return SlotAgent().GameID(); }
::GameToLobbyData& SlotAgentProxy::GameToLobbyData() { return SlotAgent().GameToLobbyData(); }
::LobbyToGameData& SlotAgentProxy::LobbyToGameData() { return SlotAgent().LobbyToGameData(); }
const engine::Any& SlotAgentProxy::lobbyToGameEventParam() { return SlotAgent().bufferData(); }
const std::string& SlotAgentProxy::GameVersion() { return GameToLobbyData().gameVersion; }

void SlotAgentProxy::SetGameVersion(const std::string& version) {
    GameToLobbyData().gameVersion = version;
    // Broadcast after the store, so listeners read the new version; setting the same version again
    // broadcasts again.
    if (listener) listener->Broadcast(SlotAgentProxyEvent::ON_GAME_VERSION_SETUP);
}

bool SlotAgentProxy::IsUsingCard() {
    const auto& buff = GameToLobbyData().buff;
    // A buff with 0 times left doesn't count as a card, but useCardData counts by merely being
    // present.
    return (buff && buff->times > 0) || LobbyToGameData().useCardData.has_value();
}

bool SlotAgentProxy::IsRelease() { return SlotAgent().IsRelease; }

const engine::OrderedMap<std::string, std::shared_ptr<engine::AssetBundle>>& SlotAgentProxy::variantBundles() {
    return LobbyToGameData().variantBundles;
}

std::shared_ptr<engine::AssetBundle> SlotAgentProxy::GetVariantBundle(const std::string& name) {
    for (const auto& [key, bundle] : variantBundles())
        if (key.find(name) != std::string::npos) return bundle;
    return nullptr;
}

// A card in use overrides held keys: the game then counts as not suspended, though the keys stay
// in the list.
bool SlotAgentProxy::IsSuspend() { return !suspendKeys.empty() && !IsUsingCard(); }

bool SlotAgentProxy::Holds(const std::optional<std::string>& key) const {
    // A null key equals only another null key, not an empty string.
    return std::find(suspendKeys.begin(), suspendKeys.end(), key) != suspendKeys.end();
}

void SlotAgentProxy::Warn(std::string_view text) {
    if (logger) logger->LogWarning(text);
}

void SlotAgentProxy::OnSuspend(const std::optional<std::string>& key) {
    // Keys aren't counted: suspending twice with "a" takes one release to undo.
    if (Holds(key)) return;
    suspendKeys.push_back(key);
    // Only the first key is announced. With null held, adding "a" is silent; with no card in use,
    // releasing null is silent too, and releasing "a" then broadcasts ON_UNSUSPEND.
    if (suspendKeys.size() == 1 && listener) listener->Broadcast(LockEvent::ON_SUSPEND);
    Warn("[SlotAgent] Lobby Call Game Suspend");
}

void SlotAgentProxy::OnUnsuspend(const std::optional<std::string>& key) {
    auto held = std::find(suspendKeys.begin(), suspendKeys.end(), key);
    if (held == suspendKeys.end()) return;
    // Erased before IsSuspend is asked, or the last key would still count as held.
    suspendKeys.erase(held);
    if (!IsSuspend() && listener) listener->Broadcast(LockEvent::ON_UNSUSPEND);
    Warn("[SlotAgent] Lobby Call Game Unsuspend");
}

void SlotAgentProxy::BroadcastEvent(const std::string& evt, const engine::Any& param) {
    SlotAgent().BroadcastEvent(evt, param);
}

void SlotAgentProxy::OnGameStateChange(int32_t state) { SlotAgent().OnGameStateChange(state); }

// SlotAgent::Unload invokes onRelease before it disposes, so these callbacks run before the agent
// detaches.
void SlotAgentProxy::AddGameCloseEvent(const engine::Delegate<void()>& cb) { SlotAgent().onRelease.Add(cb); }

void SlotAgentProxy::RemoveGameCloseEvent(const engine::Delegate<void()>& cb) { SlotAgent().onRelease.Remove(cb); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SlotAgentProxy, "Korvane.Slot.SlotAgentProxy") { type.Base<Korvane::IProxy>(); }
