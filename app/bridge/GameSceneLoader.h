#pragma once

#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <functional>
#include <string>

// Adds a game's scene to the running lobby and takes it away again; the game loaders build their
// bundle handling on it.
class GameSceneLoader {
public:
    explicit GameSceneLoader(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    virtual ~GameSceneLoader() = default;

    // Progress 0 to 99 while the scene loads, then 100; a scene that cannot load calls the fail hook.
    engine::Coroutine LoadGameScene(std::function<void(int32_t)> updateProgress, std::function<void()> LoadFailCallBack);
    // Unloads the game's scene when it is in, then calls back.
    engine::Coroutine UnLoadGameScene(std::function<void()> callback);
    void ClearWebRequestConnect() { IsLoadGame = false; }

    bool IsLoadGame = false;

protected:
    std::string _sceneName;
};
