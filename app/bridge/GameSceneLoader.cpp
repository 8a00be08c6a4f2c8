/*
 * Loads the scene additively, so the lobby stays in place, and polls the operation between yields;
 * unloading waits the same way before it clears IsLoadGame and calls back.
 */
#include "app/bridge/GameSceneLoader.h"

#include "engine/object/SceneManager.h"

#include <memory>

engine::Coroutine GameSceneLoader::LoadGameScene(std::function<void(int32_t)> updateProgress,
                                                 std::function<void()> LoadFailCallBack) {
    std::shared_ptr<engine::AsyncOperation> load;
    if (engine::SceneManager::CanLoad(_sceneName))
        load = engine::SceneManager::LoadSceneAsync(_sceneName, engine::LoadSceneMode::Additive);
    if (!load) {
        if (LoadFailCallBack) LoadFailCallBack();
        co_return;
    }
    // Set when loading starts, so the flag also covers a scene still on its way in.
    IsLoadGame = true;
    while (!load->isDone()) {
        // The cast truncates: progress 0.5 reports 49 and 1.0 reports 99, which keeps 100 for the
        // finished scene.
        if (updateProgress) updateProgress(static_cast<int32_t>(load->progress() * 99));
        co_yield nullptr;
    }
    if (updateProgress) updateProgress(100);
}

engine::Coroutine GameSceneLoader::UnLoadGameScene(std::function<void()> callback) {
    std::shared_ptr<engine::AsyncOperation> unload;
    // A scene that is not loaded leaves the operation null, and the callback still runs.
    if (engine::SceneManager::GetSceneByName(_sceneName).isLoaded()) unload = engine::SceneManager::UnloadSceneAsync(_sceneName);
    while (unload && !unload->isDone()) co_yield nullptr;
    ClearWebRequestConnect();
    if (callback) callback();
}
