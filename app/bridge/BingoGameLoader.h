#pragma once

#include "app/bridge/GameSceneLoader.h"

// Loads the chosen bingo title into the running lobby as the scene "BingoBase".
class BingoGameLoader : public GameSceneLoader {
public:
    BingoGameLoader() : GameSceneLoader("BingoBase") {}
    engine::Coroutine LoadBingoGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                    std::function<void()> LoadFailCallBack) {
        (void)type;
        return LoadGameScene(std::move(updateProgress), std::move(LoadFailCallBack));
    }
};
