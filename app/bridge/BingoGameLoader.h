#pragma once

#include "app/bridge/BingoGameSingleLoader.h"
#include "data/bundles/BundleDownload.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/SceneManager.h"

#include <functional>
#include <memory>
#include <string>

// Loads the chosen bingo title's bundle and adds its scene "BingoBase" to the running lobby with a
// smoothed progress bar (0 to 99 while the bundle arrives, 100 once the scene is in), and unloads
// it again. Owned by the lobby stage. Main thread only.
class BingoGameLoader {
public:
    BingoGameLoader() = default;
    BingoGameLoader(const BingoGameLoader&) = delete;
    BingoGameLoader& operator=(const BingoGameLoader&) = delete;
    ~BingoGameLoader();

    // Ends when the title is loaded or its load has failed. A failed load ends the progress,
    // undoes what opening the game set up (GameLoadFailure) and then calls `LoadFailCallBack`.
    engine::Coroutine LoadBingoGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                    std::function<void()> LoadFailCallBack);
    engine::Coroutine UnLoadGameScene(std::function<void()> callback);
    engine::Coroutine ClearGame();
    // Drops the bundle request, the title and the caller's callbacks: nothing of an earlier load
    // calls back after this.
    void ClearWebRequestConnect();
    void Clear();
    static std::shared_ptr<BingoGameSingleLoader> GetSingleLoader(int32_t type);

    const std::string _sceneName = "BingoBase";
    bool IsLoadGame = false;

private:
    engine::Coroutine LoadBundleToGame(std::function<void()> loadFailCallBack);
    void Fail();

    std::shared_ptr<BundleDownload> _request;
    std::shared_ptr<BingoGameSingleLoader> _bingoGameSingleLoader;
    std::shared_ptr<engine::AsyncOperation> _operatoin;
    std::function<void(int32_t)> _updateCallBack;
    std::function<void()> _finishUnLoadCallBack;
    std::function<void()> LoadFailCallBack;
    // Bumped by every new load, every clear and the destructor: a load routine that sees another
    // number than its own ends without touching the loader.
    std::shared_ptr<uint64_t> currentLoad_ = std::make_shared<uint64_t>(0);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
