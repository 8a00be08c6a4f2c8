#pragma once

#include "data/bundles/BundleDownload.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/SceneManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What the slot and bingo game loaders share: the game's bundle request and added scene, the
// caller's callbacks, unloading, and the load number that ends a stale load routine. Main thread
// only.
class GameLoaderBase {
public:
    GameLoaderBase(const GameLoaderBase&) = delete;
    GameLoaderBase& operator=(const GameLoaderBase&) = delete;

    engine::Coroutine UnLoadGameScene(std::function<void()> callback);
    engine::Coroutine ClearGame();
    // Drops the bundle request, the game and the caller's callbacks: nothing of an earlier load
    // calls back after this.
    void ClearWebRequestConnect();
    void Clear();

    const std::string _sceneName;
    bool IsLoadGame = false;

protected:
    explicit GameLoaderBase(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    virtual ~GameLoaderBase();

    // Undoes what opening the game set up (GameLoadFailure), then calls `LoadFailCallBack`.
    void Fail();
    // Forgets the game's single loader.
    virtual void forgetGame() = 0;
    // Unloads what the loader loaded beside the game's bundle, once the scene is gone.
    virtual void unloadExtras() {}

    std::shared_ptr<BundleDownload> _request;
    std::shared_ptr<engine::AsyncOperation> _operatoin;
    std::function<void(int32_t)> _updateCallBack;
    std::function<void()> _finishUnLoadCallBack;
    std::function<void()> LoadFailCallBack;
    // Bumped by every new load, every clear and the destructor: a load routine that sees another
    // number than its own ends without touching the loader.
    std::shared_ptr<uint64_t> currentLoad_ = std::make_shared<uint64_t>(0);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
