/*
 * Brings a bingo title up in two stages, its bundle's download and then its additive scene, within
 * one coroutine that reports a percentage along the way. LoadBingoGame stores the progress
 * callback and picks the title's single loader before LoadBundleToGame does the work. Each load
 * takes a number from a shared counter, and after a wait it ends without a word if that number is
 * no longer the latest.
 */
#include "app/bridge/BingoGameLoader.h"

#include "app/PlayerPrefsSetting.h"
#include "app/bridge/BingoHostLink.h"
#include "app/bridge/GameLoaderSupport.h"
#include "core/DebugEx.h"
#include "engine/audio/AudioListener.h"

#include <algorithm>

BingoGameLoader::BingoGameLoader() : GameLoaderBase("BingoBase") {}

void BingoGameLoader::forgetGame() { _bingoGameSingleLoader.reset(); }

// The cast gives null when the lookup finds nothing or another kind of loader; LoadBundleToGame
// then ends the load through Fail.
std::shared_ptr<BingoGameSingleLoader> BingoGameLoader::GetSingleLoader(int32_t type) {
    return std::dynamic_pointer_cast<BingoGameSingleLoader>(GameLoaderSupport::FindSingleLoader(type, 1));
}

engine::Coroutine BingoGameLoader::LoadBingoGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                                 std::function<void()> LoadFailCallBack) {
    _updateCallBack = std::move(updateProgress);
    _bingoGameSingleLoader = GetSingleLoader(type);
    co_yield LoadBundleToGame(std::move(LoadFailCallBack));
}

engine::Coroutine BingoGameLoader::LoadBundleToGame(std::function<void()> loadFailCallBack) {
    // The coroutine holds its own share of the counter, so the check reads nothing of the loader.
    // If this load is number 4 and another takes 5, this one stops at its next check.
    const std::shared_ptr<uint64_t> load = currentLoad_;
    const uint64_t mine = ++*load;
    const auto current = [&load, mine] { return *load == mine; };
    if (loadFailCallBack) LoadFailCallBack = std::move(loadFailCallBack);
    if (!_bingoGameSingleLoader || _bingoGameSingleLoader->BundlePath.empty()) {
        DebugEx::LogWarning("[BingoGameLoader]:no bundle address for the title");
        Fail();
        co_return;
    }

    const std::shared_ptr<BundleDownload> request =
        BundleDownload::Create(GameLoaderSupport::BustedAddress(_bingoGameSingleLoader->BundlePath),
                               _bingoGameSingleLoader->Hash.value_or(engine::Hash128{}), 0);
    _request = request;
    request->Send();
    // The bar rises by 2 a step towards the download's progress, so a fast download still fills
    // it smoothly; it ends when the download fails, wherever it stands.
    // Locals stay outside the loop: g++ 12 mishandles objects scoped inside a loop across co_yield.
    float shown = 0;
    float downloaded = 0;
    int32_t percent = 0;
    // Both conditions must be met: a bundle that arrives at once still takes about 50 steps of
    // 0.02 to fill the bar.
    while (!request->isDone() || shown < 1) {
        if (request->isDone() && !request->error().empty()) break;
        downloaded = request->isDone() ? 1.0f : request->progress();
        if (downloaded > shown) shown += 0.02f;
        percent = std::min(static_cast<int32_t>(shown * 100), 99);
        if (_updateCallBack) _updateCallBack(percent);
        // The progress callback may itself have started another load, so the number is checked
        // before the wait as well as after it.
        if (!current()) co_return;
        co_yield engine::WaitForSeconds(0.003f);
        if (!current()) co_return;
    }

    if (!request->error().empty()) {
        DebugEx::LogWarning("WWW download had an error:", request->error());
        Fail();
        co_return;
    }
    // Raised before the scene is requested, so both scene failures below lower it again before
    // they call Fail.
    IsLoadGame = true;
    DebugEx::Log("[BingoGameLoader]:Load Game Complete");
    BingoHostLink::SetCurrentScene(_sceneName);
    const std::shared_ptr<engine::AsyncOperation> scene =
        engine::SceneManager::LoadSceneAsync(_sceneName, engine::LoadSceneMode::Additive);
    if (!scene) {
        DebugEx::LogWarning("[BingoGameLoader]:the title's bundle has no scene ", _sceneName);
        IsLoadGame = false;
        Fail();
        co_return;
    }
    while (!scene->isDone()) {
        co_yield nullptr;
        if (!current()) co_return;
    }
    // A scene file that cannot be read completes its load with no scene: the game never came up.
    if (!engine::SceneManager::GetSceneByName(_sceneName).isLoaded()) {
        DebugEx::LogWarning("[BingoGameLoader]:the title's scene ", _sceneName, " could not be loaded");
        IsLoadGame = false;
        Fail();
        co_return;
    }

    engine::AudioListener::SetVolume(PlayerPrefsSetting::GetBGM() ? 1.0f : 0.0f);
    co_yield engine::WaitForSeconds(1);
    if (!current()) co_return;
    if (_updateCallBack) _updateCallBack(100);
}
