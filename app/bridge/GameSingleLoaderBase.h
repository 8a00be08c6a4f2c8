#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

// A game's bundle loader as the lobby's game icon reads it: cache state, the loading picture and
// the background download.
class GameSingleLoaderBase {
public:
    explicit GameSingleLoaderBase(int32_t gameId) : GameID(gameId) {}
    virtual ~GameSingleLoaderBase() = default;

    std::string BundlePath;
    std::string BundleName;
    int32_t GameID = 0;
    std::shared_ptr<engine::Sprite> GameLoading;
    bool IsDownLoading = false;

    virtual std::string ServerPath() const { return {}; }
    virtual engine::Coroutine DownLoadBundle() { co_yield nullptr; }
    virtual bool IsCache() const { return false; }
    bool IsGameLoadingCache() const { return GameLoading != nullptr; }
    virtual engine::Coroutine DownloadGameLoading() { co_return; }
};
