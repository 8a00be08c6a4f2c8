#pragma once

#include "app/bridge/BingoGameSingleLoader.h"
#include "app/bridge/GameLoaderBase.h"
#include "engine/loop/Coroutine.h"

#include <functional>
#include <memory>
#include <string>

// Loads the chosen bingo title's bundle and adds its scene "BingoBase" to the running lobby with a
// smoothed progress bar (0 to 99 while the bundle arrives, 100 once the scene is in), and unloads
// it again. Owned by the lobby stage. Main thread only.
class BingoGameLoader : public GameLoaderBase {
public:
    BingoGameLoader();

    // Ends when the title is loaded or its load has failed. A failed load ends the progress,
    // undoes what opening the game set up (GameLoadFailure) and then calls `LoadFailCallBack`.
    engine::Coroutine LoadBingoGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                    std::function<void()> LoadFailCallBack);
    static std::shared_ptr<BingoGameSingleLoader> GetSingleLoader(int32_t type);

private:
    engine::Coroutine LoadBundleToGame(std::function<void()> loadFailCallBack);
    void forgetGame() override;

    std::shared_ptr<BingoGameSingleLoader> _bingoGameSingleLoader;
};
