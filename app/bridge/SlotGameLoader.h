#pragma once

#include "app/bridge/SlotGameSingleLoader.h"
#include "core/BaseEvent.h"
#include "data/bundles/BundleDownload.h"
#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/SceneManager.h"

#include <functional>
#include <memory>
#include <string>

// Loads the chosen slot game's bundle, adds its scene "SlotScene" to the running lobby, loads the
// common slot UI skin and passes the game's own loading progress to the caller; unloads it all
// again. Owned by the lobby stage. Main thread only.
class SlotGameLoader {
public:
    SlotGameLoader();
    SlotGameLoader(const SlotGameLoader&) = delete;
    SlotGameLoader& operator=(const SlotGameLoader&) = delete;
    ~SlotGameLoader();

    // A failed bundle undoes what opening the game set up (GameLoadFailure), then calls
    // `LoadFailCallBack`; the skin is not loaded then.
    engine::Coroutine LoadSlotGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                   std::function<void()> LoadFailCallBack);
    engine::Coroutine UnLoadGameScene(std::function<void()> callback);
    engine::Coroutine ClearGame();
    // Drops the bundle request, the game and the caller's callbacks: nothing of an earlier load
    // calls back after this.
    void ClearWebRequestConnect();
    void Clear();
    // The game's loading rate (element 0, 0 to 1) as a whole percentage to the caller.
    void OnLoadingUpdate(const Common::Event::EventParam& obj);
    static std::shared_ptr<SlotGameSingleLoader> GetSingleLoader(int32_t type);

    const std::string _sceneName = "SlotScene";
    bool IsLoadGame = false;

private:
    // Both false when the load was stopped or failed.
    engine::Coroutine LoadBundleToGame(std::function<void()> loadFailCallBack, std::shared_ptr<bool> loaded);
    engine::Coroutine LoadUISkinBundle();
    void Fail();

    std::shared_ptr<BundleDownload> _request;
    std::shared_ptr<SlotGameSingleLoader> _slotGameSingleLoader;
    std::shared_ptr<engine::AsyncOperation> _operatoin;
    std::shared_ptr<GameObjectAssetBundleRequest> _uiSkinRequest;
    std::function<void(int32_t)> _updateCallBack;
    std::function<void()> _finishUnLoadCallBack;
    std::function<void()> LoadFailCallBack;
    Common::Event::EventCallback onLoadingUpdate_;
    // As in BingoGameLoader: a load routine that sees another number than its own ends.
    std::shared_ptr<uint64_t> currentLoad_ = std::make_shared<uint64_t>(0);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
