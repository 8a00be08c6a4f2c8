/*
 * Keeps the hooks that lobby and game register for each other, and owns the current game's
 * provider. The hooks live in one shared set: registering writes into it, triggers call out of it,
 * and the getters hand out wrappers that only watch it. Releasing swaps in a new set, which cuts
 * off wrappers handed out earlier, and drops the provider, which the next GameProvider call
 * replaces with a stand-by.
 */
#include "app/bridge/GameBridge.h"

#include "app/bridge/DummyGameProvider.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

// A hook as a game holds it: reads the registered set at call time, weakly.
template <class R, class... A, class Hooks, class Member>
std::function<R(A...)> Guarded(const std::shared_ptr<Hooks>& hooks, Member member) {
    // With the set gone or the hook unset, the call returns R(): 0 for GetMaxBetLevel, false for
    // Sound, an empty string for GetJWT. Locking keeps the set alive until the call returns, even
    // if the hook releases the bridge.
    return [weak = std::weak_ptr<Hooks>(hooks), member](A... args) -> R {
        auto live = weak.lock();
        if (!live || !((*live).*member)) return R();
        return ((*live).*member)(args...);
    };
}

}  // namespace

void GameBridge::RegisterJWT(std::function<std::string()> getJWT, std::function<void(const std::string&)> setJWT) {
    hooks_->GetJWT = std::move(getJWT);
    hooks_->SetJWT = std::move(setJWT);
}

void GameBridge::RegisterGameToLobbyEvent(
    std::function<void(SlotGameToLobbyUpdate, const engine::ObjectArray&)> gameToLobbyEvent,
    std::function<int64_t()> lobbyCredit) {
    hooks_->GameToLobbyEvent = std::move(gameToLobbyEvent);
    hooks_->LobbyCredit = std::move(lobbyCredit);
}

void GameBridge::RegisterForceLogOutCallBack(std::function<void(const std::string&)> forceLogoutCallBack) {
    hooks_->ForceLogoutCallBack = std::move(forceLogoutCallBack);
}

void GameBridge::RegisterGetMaxBetIdCallBack(std::function<int32_t()> maxBetCallBack) {
    hooks_->GetMaxBetLevel = std::move(maxBetCallBack);
}

void GameBridge::RegisterCheckJWTRefreshCallBack(std::function<bool()> checkJWTCallBack) {
    hooks_->IsDoRefreshJWT = std::move(checkJWTCallBack);
}

void GameBridge::RegisterSoundCheckCallBack(std::function<bool()> soundCheckCallBack) {
    hooks_->Sound = std::move(soundCheckCallBack);
}

void GameBridge::RegisterLobbyToGameEvent(
    std::function<void(const std::string&, const engine::ObjectArray&)> lobbyToGameEvent) {
    hooks_->LobbyToGameEvent = std::move(lobbyToGameEvent);
}

void GameBridge::RegisterLanguageChangeEvent(std::function<void()> languageChangeEvent) {
    hooks_->LanguageChangeEvent = std::move(languageChangeEvent);
}

// These can be fetched before the hook is registered, since the wrapper looks it up at each call.
// After OnRelease they must be fetched again, as old wrappers stay tied to the old set.
std::function<int64_t()> GameBridge::LobbyCredit() const { return Guarded<int64_t>(hooks_, &Hooks::LobbyCredit); }
std::function<std::string()> GameBridge::GetJWT() const { return Guarded<std::string>(hooks_, &Hooks::GetJWT); }
std::function<bool()> GameBridge::IsDoRefreshJWT() const { return Guarded<bool>(hooks_, &Hooks::IsDoRefreshJWT); }
std::function<void(const std::string&)> GameBridge::SetJWT() const {
    return Guarded<void, const std::string&>(hooks_, &Hooks::SetJWT);
}
std::function<int32_t()> GameBridge::GetMaxBetLevel() const { return Guarded<int32_t>(hooks_, &Hooks::GetMaxBetLevel); }
std::function<bool()> GameBridge::Sound() const { return Guarded<bool>(hooks_, &Hooks::Sound); }

// The hook is copied before it is called, here and in the triggers below, so it may register a
// replacement or release the bridge while it runs.
void GameBridge::OnGameToLobbyTrigger(SlotGameToLobbyUpdate evt, const engine::ObjectArray& obj) const {
    if (auto hook = hooks_->GameToLobbyEvent) hook(evt, obj);
}

void GameBridge::OnLobbyToGameTrigger(const std::string& evt, const engine::ObjectArray& obj) const {
    if (auto hook = hooks_->LobbyToGameEvent) hook(evt, obj);
}

void GameBridge::ForceLogout(const std::string& msg) const {
    if (auto hook = hooks_->ForceLogoutCallBack) hook(msg);
}

// The new language is stored first, so a hook that reads CurrentLanguageType sees the new value.
void GameBridge::OnLanguageChange(int32_t langType) {
    CurrentLanguageType = langType;
    if (auto hook = hooks_->LanguageChangeEvent) hook();
}

Korvane::IGameProvider& GameBridge::GameProvider() {
    if (!curGameProvider) curGameProvider = std::make_unique<DummyGameProvider>();
    return *curGameProvider;
}

// The old provider is disposed and destroyed before the factory runs, so the bridge never holds
// two at once. References obtained from GameProvider before this call are dangling afterwards.
void GameBridge::SwitchSlotGameProvider() {
    if (curGameProvider) curGameProvider->Dispose();
    curGameProvider.reset();
    curGameProvider = SlotProviderFactory() ? SlotProviderFactory()() : nullptr;
    // Covers both an unset factory and one that returns null.
    if (!curGameProvider) curGameProvider = std::make_unique<DummyGameProvider>();
}

void GameBridge::Load() { GameProvider().Load(nullptr); }

// The hooks go first, so a provider that calls back into the bridge from Dispose finds them empty.
void GameBridge::OnRelease() {
    hooks_ = std::make_shared<Hooks>();
    if (curGameProvider) curGameProvider->Dispose();
    curGameProvider.reset();
}

// A static inside the function is built on first use, so the factory can be installed even during
// static initialisation. It belongs to no single bridge, and OnRelease leaves it in place.
GameBridge::ProviderFactory& GameBridge::SlotProviderFactory() {
    static ProviderFactory factory;
    return factory;
}

ENGINE_TYPE(GameBridge, "GameBridge") { type.Base<engine::Behaviour>(); }
