#include "slot/framework/agent/SlotAgent.h"

#include "app/bridge/GameBridge.h"
#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"

namespace Korvane::Slot {

namespace {

// A game closed while its scene is still loaded: the scene is stopped at once, and its container
// goes once the scene has unloaded, so the objects' last hooks reach the container they were made
// from instead of making a new one from the map of a scene on its way out.
class PendingRelease {
public:
    static PendingRelease& Instance() {
        static PendingRelease pending;
        return pending;
    }
    void Begin() {
        if (waiting_) return;
        waiting_ = true;
        engine::SceneManager::sceneUnloaded().Add(Hook());
    }
    // Releases now what waits for the scene to go (a new game must not find the old container).
    void Finish() {
        if (!waiting_) return;
        waiting_ = false;
        engine::SceneManager::sceneUnloaded().Remove(Hook());
        Injector::Release();
    }

private:
    void OnUnloaded(engine::Scene scene) {
        if (scene.name() == SlotAgent::ENTRY_SCENE) Finish();
    }
    engine::Delegate<void(engine::Scene)> Hook() {
        return engine::Delegate<void(engine::Scene)>::Bind(this, &PendingRelease::OnUnloaded);
    }
    bool waiting_ = false;
};

}  // namespace

SlotAgent::~SlotAgent() { StopWaitingForContainer(); }

engine::Delegate<void()> SlotAgent::ReadyHook() {
    return engine::Delegate<void()>::Bind(this, &SlotAgent::OnInjectSettingReady);
}

void SlotAgent::StopWaitingForContainer() {
    if (!waitingForContainer_) return;
    Injector::onInjectSettingReady().Remove(ReadyHook());
    waitingForContainer_ = false;
}

void SlotAgent::Install() {
    GameBridge::SlotProviderFactory() = [] { return std::make_unique<SlotAgent>(); };
}

std::string SlotAgent::GameID() const { return engine::PlayerPrefs::GetString("slot.gameID"); }

void SlotAgent::Load(const Params*) {
    PendingRelease::Instance().Finish();
    if (!waitingForContainer_ && !bound_) {
        Injector::onInjectSettingReady().Add(ReadyHook());
        waitingForContainer_ = true;
    }
    IsRelease = true;
}

void SlotAgent::OnInjectSettingReady() { Bind(); }

void SlotAgent::Bind() {
    StopWaitingForContainer();
    if (bound_) return;
    bound_ = true;
    Injector::Inject(this);
    proxy_ = slotAgentProxy.get();
    if (proxy_) proxy_->_slotAgent = this;
    if (listener) listener->AddListener(this);
}

void SlotAgent::Unload(const Params*) {
    if (engine::SceneManager::GetSceneByName(ENTRY_SCENE).isLoaded())
        engine::SceneManager::UnloadSceneAsync(ENTRY_SCENE);
    onRelease.Invoke();
    Dispose();
}

void SlotAgent::Dispose() {
    StopWaitingForContainer();
    // An agent that never bound has no container to release; making one here would look for a
    // map in the lobby's scenes.
    if (bound_) {
        if (listener) listener->Cleanup();
        if (proxy_) proxy_->Detach(*this);
        proxy_ = nullptr;
        slotAgentProxy.reset();
        listener.reset();
        bound_ = false;
        const engine::Scene scene = engine::SceneManager::GetSceneByName(ENTRY_SCENE);
        if (scene.isLoaded()) {
            for (engine::GameObject* root : scene.GetRootGameObjects()) root->SetActive(false);
            PendingRelease::Instance().Begin();
        } else {
            Injector::Release();
        }
    }
    ClearEvent();
}

void SlotAgent::ClearEvent() { IGameProvider::Dispose(); }

void SlotAgent::CallGameEvent(const std::string& evt, const engine::Any& param) {
    bufferData_ = param;
    if (listener) listener->Broadcast(evt);
}

void SlotAgent::BroadcastEvent(const std::string& evt, const engine::Any& param) {
    onGameEventTrigger.Invoke(evt, param);
}

void SlotAgent::OnGameStateChange(int32_t state) {
    const int32_t old = gameToLobbyData.gameState;
    gameToLobbyData.gameState = state;
    onGameStateChange.Invoke(state, old);
}

void SlotAgent::OnGameSuspend() {
    if (proxy_) proxy_->OnSuspend(std::nullopt);
}

void SlotAgent::OnGameUnsuspend() {
    if (proxy_) proxy_->OnUnsuspend(std::nullopt);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SlotAgent, "Korvane.Slot.SlotAgent") {
    using Korvane::Slot::SlotAgent;
    type.Field("slotAgentProxy", &SlotAgent::slotAgentProxy, {{"inject"}})
        .Field("listener", &SlotAgent::listener, {{"inject"}})
        .Field("IsRelease", &SlotAgent::IsRelease)
        .Method("OnGameSuspend", &SlotAgent::OnGameSuspend, {MessageListenerAttribute("ToGame.ON_GAME_SUSPEND")})
        .Method("OnGameUnsuspend", &SlotAgent::OnGameUnsuspend, {MessageListenerAttribute("ToGame.ON_GAME_UNSUSPEND")});
}
