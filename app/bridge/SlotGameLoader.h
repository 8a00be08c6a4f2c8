#pragma once

#include "app/bridge/GameLoaderBase.h"
#include "app/bridge/SlotGameSingleLoader.h"
#include "core/BaseEvent.h"
#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "engine/loop/Coroutine.h"

#include <functional>
#include <memory>
#include <string>

// Loads the chosen slot game's bundle, adds its scene "SlotScene" to the running lobby, loads the
// common slot UI skin and passes the game's own loading progress to the caller; unloads it all
// again. Owned by the lobby stage. Main thread only.
class SlotGameLoader : public GameLoaderBase {
public:
    SlotGameLoader();
    ~SlotGameLoader() override;

    // A failed bundle undoes what opening the game set up (GameLoadFailure), then calls
    // `LoadFailCallBack`; the skin is not loaded then.
    engine::Coroutine LoadSlotGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                   std::function<void()> LoadFailCallBack);
    // The game's loading rate (element 0, 0 to 1) as a whole percentage to the caller.
    void OnLoadingUpdate(const Common::Event::EventParam& obj);
    static std::shared_ptr<SlotGameSingleLoader> GetSingleLoader(int32_t type);

private:
    // Both false when the load was stopped or failed.
    engine::Coroutine LoadBundleToGame(std::function<void()> loadFailCallBack, std::shared_ptr<bool> loaded);
    engine::Coroutine LoadUISkinBundle();
    void forgetGame() override;
    void unloadExtras() override;

    std::shared_ptr<SlotGameSingleLoader> _slotGameSingleLoader;
    std::shared_ptr<GameObjectAssetBundleRequest> _uiSkinRequest;
    Common::Event::EventCallback onLoadingUpdate_;
};
