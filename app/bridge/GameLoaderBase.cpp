/*
 * Tears a game down: UnLoadGameScene bumps the load number, then ClearGame waits for the scene to
 * unload, frees the bundle and resets the loader before it reports back. Routines reach the number
 * and the alive flag through shared pointers, so they can still check them after the loader has
 * been destroyed.
 */
#include "app/bridge/GameLoaderBase.h"

#include "app/bridge/GameLoadFailure.h"
#include "core/routine/CoroutineV2.h"

GameLoaderBase::~GameLoaderBase() {
    *alive_ = false;
    ++*currentLoad_;
}

void GameLoaderBase::Fail() {
    // Copied before Recover, because ClearWebRequestConnect empties the member.
    std::function<void()> fail = LoadFailCallBack;
    GameLoadFailure::Recover();
    if (fail) fail();
}

engine::Coroutine GameLoaderBase::UnLoadGameScene(std::function<void()> callback) {
    _finishUnLoadCallBack = std::move(callback);
    ++*currentLoad_;  // stops the load routine
    co_yield ClearGame();
}

engine::Coroutine GameLoaderBase::ClearGame() {
    const std::shared_ptr<bool> alive = alive_;
    _operatoin = engine::SceneManager::UnloadSceneAsync(_sceneName);
    const std::shared_ptr<engine::AsyncOperation> unload = _operatoin;
    while (unload && !unload->isDone()) co_yield nullptr;
    // The loader may have been destroyed during the wait, and everything below touches its
    // members.
    if (!*alive) co_return;
    if (_request) {
        // The bundle goes after the scene, and before ClearWebRequestConnect drops the request
        // that leads to it.
        if (auto bundle = _request->assetBundle()) bundle->Unload(true);
    }
    unloadExtras();
    ClearWebRequestConnect();
    if (std::function<void()> finished = _finishUnLoadCallBack) finished();
}

void GameLoaderBase::ClearWebRequestConnect() {
    ++*currentLoad_;
    if (_request) _request->Dispose();
    _request.reset();
    forgetGame();
    _updateCallBack = {};
    LoadFailCallBack = {};
    IsLoadGame = false;
}

void GameLoaderBase::Clear() {
    if (IsLoadGame) CoroutineV2::StartCoroutine(UnLoadGameScene({}));
}
