#pragma once

#include "app/bridge/GameSceneLoader.h"

// Loads the chosen slot game into the running lobby as the scene "SlotScene".
class SlotGameLoader : public GameSceneLoader {
public:
    SlotGameLoader() : GameSceneLoader("SlotScene") {}
    engine::Coroutine LoadSlotGame(int32_t type, std::function<void(int32_t)> updateProgress,
                                   std::function<void()> LoadFailCallBack) {
        (void)type;
        return LoadGameScene(std::move(updateProgress), std::move(LoadFailCallBack));
    }
};
