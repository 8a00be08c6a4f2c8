#include "slot/framework/agent/SlotAgent.h"

#include "app/bridge/GameBridge.h"
#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"

namespace Korvane::Slot {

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
        if (proxy_ && proxy_->_slotAgent == this) proxy_->_slotAgent = nullptr;
        proxy_ = nullptr;
        slotAgentProxy.reset();
        listener.reset();
        Injector::Release();
        bound_ = false;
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
