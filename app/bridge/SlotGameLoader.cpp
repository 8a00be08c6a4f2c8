/*
 * Loads a slot game in nested coroutines: first the bundle download and the additive scene load,
 * then the shared UI skin. A heap flag carries success from the bundle step to the skin step, and
 * a load counter lets a waiting load notice that a newer one has replaced it. Progress takes a
 * separate path: the game raises a loading event, and its rate reaches the caller's callback as a
 * percentage.
 */
#include "app/bridge/SlotGameLoader.h"

#include "app/bridge/BingoHostLink.h"
#include "app/bridge/GameLoaderSupport.h"
#include "core/DebugEx.h"
#include "core/EventManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"

using Common::Event::EventManager;
using Korvane::Slot::SlotGameToLobbyUpdate;

SlotGameLoader::SlotGameLoader()
    : GameLoaderBase("SlotScene"),
      onLoadingUpdate_(Common::Event::EventCallback::Bind(this, &SlotGameLoader::OnLoadingUpdate)) {}

SlotGameLoader::~SlotGameLoader() {
    // The callback is bound to this object, so it must leave the channel before the object goes;
    // the channel itself may already be gone.
    if (auto* channel = EventManager::SlotGameToLobbyEvent())
        channel->RemoveCallback(SlotGameToLobbyUpdate::ON_LOADING_UPDATE, onLoadingUpdate_);
}

std::shared_ptr<SlotGameSingleLoader> SlotGameLoader::GetSingleLoader(int32_t type) {
    // The finder returns a general loader, so the result is null when the entry found is not a
    // slot game's.
    return std::dynamic_pointer_cast<SlotGameSingleLoader>(GameLoaderSupport::FindSingleLoader(type, 2));
}

engine::Coroutine SlotGameLoader::LoadSlotGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                               std::function<void()> LoadFailCallBack) {
    if (auto* channel = EventManager::SlotGameToLobbyEvent())
        channel->AddCallbackOnce(SlotGameToLobbyUpdate::ON_LOADING_UPDATE, onLoadingUpdate_);
    _updateCallBack = std::move(updateProgress);
    _slotGameSingleLoader = GetSingleLoader(type);
    // Shared by both coroutines, because a coroutine cannot return a value here. It stays false on
    // each early exit of LoadBundleToGame, which then skips the skin.
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadBundleToGame(std::move(LoadFailCallBack), loaded);
    if (*loaded) co_yield LoadUISkinBundle();
}

engine::Coroutine SlotGameLoader::LoadBundleToGame(std::function<void()> loadFailCallBack,
                                                   std::shared_ptr<bool> loaded) {
    // A new load takes the next number. If load 4 is waiting when load 5 starts, the counter reads
    // 5 while `mine` is 4, and the older load ends quietly. The local pointer lets that check run
    // after a yield without going through this object.
    const std::shared_ptr<uint64_t> load = currentLoad_;
    const uint64_t mine = ++*load;
    if (loadFailCallBack) LoadFailCallBack = std::move(loadFailCallBack);
    if (!_slotGameSingleLoader || _slotGameSingleLoader->BundlePath.empty()) {
        DebugEx::LogWarning("[SlotGameLoader]:no bundle address for the game");
        Fail();
        co_return;
    }

    const std::shared_ptr<BundleDownload> request =
        BundleDownload::Create(GameLoaderSupport::BustedAddress(_slotGameSingleLoader->BundlePath),
                               _slotGameSingleLoader->Hash.value_or(engine::Hash128{}), 0);
    // The member may be replaced or cleared during a wait; the local pointer keeps this request
    // alive for the loop.
    _request = request;
    request->Send();
    while (!request->isDone()) {
        co_yield nullptr;
        if (*load != mine) co_return;
    }
    DebugEx::Log("[SlotGameLoader]:Load Game Complete");
    if (!request->error().empty()) {
        DebugEx::LogWarning("WWW download had an error:", request->error());
        Fail();
        co_return;
    }

    BingoHostLink::SetCurrentScene(_sceneName);
    const std::shared_ptr<engine::AsyncOperation> scene =
        engine::SceneManager::LoadSceneAsync(_sceneName, engine::LoadSceneMode::Additive);
    if (!scene) {
        DebugEx::LogWarning("[SlotGameLoader]:the game's bundle has no scene ", _sceneName);
        Fail();
        co_return;
    }
    while (!scene->isDone()) {
        co_yield nullptr;
        if (*load != mine) co_return;
    }
    // Set only once the scene has finished loading, so a failed or replaced load does not get this
    // far.
    IsLoadGame = true;
    *loaded = true;
}

void SlotGameLoader::forgetGame() { _slotGameSingleLoader.reset(); }

void SlotGameLoader::unloadExtras() {
    // There is no skin request when the load ended before the skin step.
    if (_uiSkinRequest) _uiSkinRequest->UnloadAssetBundle();
    _uiSkinRequest.reset();
}

engine::Coroutine SlotGameLoader::LoadUISkinBundle() {
    _uiSkinRequest = std::make_shared<GameObjectAssetBundleRequest>(
        PathSetting::SlotGameStreaming(), "uiskin_slot_normal_optional", "uiskin_slot_normal_optional");
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(_uiSkinRequest);
}

void SlotGameLoader::OnLoadingUpdate(const Common::Event::EventParam& obj) {
    // An event without a payload, or with a first element that is not a float, is ignored. The
    // cast below drops the fraction: a rate of 0.756 is reported as 75.
    if (!obj || obj->empty() || !_updateCallBack) return;
    const engine::Any& rate = obj->front();
    if (!rate.Is<float>()) return;
    _updateCallBack(static_cast<int32_t>(rate.As<float>() * 100));
}
