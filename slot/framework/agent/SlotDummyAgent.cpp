/*
 * Stands in for the lobby when the game scene runs alone. Start binds to the scene's container,
 * fills the lobby data from local settings, asks for a token and registers fixed answers with the
 * bridge. The token arrives through a callback and is kept in jwt, which the bridge's getter
 * reads. Game events come back through onGameEventTrigger, where a credit change updates the lobby
 * data.
 */
#include "slot/framework/agent/SlotDummyAgent.h"

#include "app/bridge/GameBridge.h"
#include "app/bridge/GameEvent.h"
#include "data/bundles/PathSetting.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/time/TimeManager.h"

namespace Korvane::Slot {

namespace {

// Returns a reference to the pointer, so callers can assign through it as well as read it.
const SlotDummyAgent*& RunningAgent() {
    static const SlotDummyAgent* agent = nullptr;
    return agent;
}

}  // namespace

SlotDummyAgent::~SlotDummyAgent() {
    // A newer agent may have taken the slot since, and its entry must survive this destructor.
    if (RunningAgent() == this) RunningAgent() = nullptr;
}

const SlotDummyAgent* SlotDummyAgent::Running() { return RunningAgent(); }

void SlotDummyAgent::Start(SlotAgentProxy& owner) {
    RunningAgent() = this;
    engine::Log::Warning("SlotDummyAgent", "[SlotDummyAgent] Dummy slot agent setup");
    // Has to come first: it injects networkProxy and tokenHandler, which the steps below test and
    // use.
    Bind();
    // The owner keeps this agent: holding it back would keep both alive for ever.
    slotAgentProxy.reset();
    // A plain pointer, valid because the owner holds this agent and so outlives it.
    proxy_ = &owner;
    IsRelease = false;
    // Without the lobby the game's clock starts from the device's own time.
    TimeManager::SetServerTime(TimeManager::DeviceTime());

    ::LobbyToGameData& data = LobbyToGameData();
    if (networkProxy) {
        // A host set on the transport wins, and the setting fills in only when that is empty; the
        // port comes from the transport in both cases.
        data.gameInfo.gameServerIp = networkProxy->host.empty()
                                         ? engine::Settings::Value<std::string>("slot_dev", kServerSetting, "")
                                         : networkProxy->host;
        data.gameInfo.gameServerPort = std::to_string(networkProxy->port);
    }
    networkProxy.reset();  // the transport reaches this agent through its model: no cycle
    data.commonSkinBundlePath = PathSetting::streamingAssetsPath;
    data.gameBundlePath = PathSetting::streamingAssetsPath;
    data.commonAssetPath = PathSetting::streamingAssetsPath;

    // The callbacks below can run after this agent is gone, so they hold a weak handle and check
    // it on each call.
    const auto weak = live_.weak();
    if (tokenHandler) {
        tokenHandler->GenerateToken([weak](const std::string& token) {
            if (SlotDummyAgent* self = weak.Get()) {
                // Stored twice because the readers differ: the bridge's getter returns jwt, while
                // the game's models read the lobby data.
                self->jwt = token;
                self->LobbyToGameData().token = token;
            }
        });
    }
    onGameEventTrigger.Add(
        engine::Delegate<void(const std::string&, const engine::Any&)>::Bind(this, &SlotDummyAgent::OnGameEvent));

    GameBridge* bridge = GameBridge::Instance();
    // Updates meant for the lobby are dropped here, and the credit getter returns a constant that
    // OnGameEvent doesn't change.
    bridge->RegisterGameToLobbyEvent([](SlotGameToLobbyUpdate, const engine::ObjectArray&) {}, [] { return kCredit; });
    bridge->RegisterJWT(
        [weak] {
            SlotDummyAgent* self = weak.Get();
            // An empty string after the agent is gone makes ITokenHandler send its requests
            // without an Authorization header.
            return self ? self->jwt : std::string();
        },
        [weak](const std::string& token) {
            if (SlotDummyAgent* self = weak.Get()) self->jwt = token;
        });
    bridge->RegisterCheckJWTRefreshCallBack([] { return false; });
    bridge->RegisterGetMaxBetIdCallBack([] { return kMaxBetId; });
    bridge->RegisterSoundCheckCallBack([] { return true; });
}

void SlotDummyAgent::OnGameEvent(const std::string& evt, const engine::Any& param) {
    // The type is tested before As reads the value; a credit change carrying any other type leaves
    // the stored credit as it was.
    if (evt == GameEvent::ON_CREDIT_CHANGE && param.Is<int64_t>()) LobbyToGameData().credit = param.As<int64_t>();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SlotDummyAgent, "Korvane.Slot.SlotDummyAgent") {
    type.Base<Korvane::Slot::SlotAgent>()
        .Field("networkProxy", &Korvane::Slot::SlotDummyAgent::networkProxy, {{"inject"}})
        .Field("tokenHandler", &Korvane::Slot::SlotDummyAgent::tokenHandler, {{"inject"}})
        .Field("jwt", &Korvane::Slot::SlotDummyAgent::jwt);
}
