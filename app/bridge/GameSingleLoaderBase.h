#pragma once

#include "engine/assets/BundleCache.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One game of the lobby's game list: where its bundle is, in which version, and its background
// download into the bundle cache. Slot and bingo games share one download gate, so one background
// game download runs at a time in the whole app. Held by shared pointer (the list entry).
class GameSingleLoaderBase : public std::enable_shared_from_this<GameSingleLoaderBase> {
public:
    explicit GameSingleLoaderBase(int32_t gameId) : GameID(gameId) {}
    virtual ~GameSingleLoaderBase() = default;

    // None for a game the manifest does not list: such a loader has no address either.
    std::optional<engine::Hash128> Hash;
    std::string BundlePath;
    std::string BundleName;
    int32_t GameID = 0;
    std::shared_ptr<engine::Sprite> GameLoading;
    bool IsDownLoading = false;

    virtual std::string ServerPath() const { return {}; }
    // Brings the bundle into the bundle cache behind the download gate; a second call while one
    // runs ends at once.
    virtual engine::Coroutine DownLoadBundle();
    // The bundle cache holds this version of the bundle.
    virtual bool IsCache() const;
    bool IsGameLoadingCache() const { return GameLoading != nullptr; }
    // Fetches the game's loading picture.
    virtual engine::Coroutine DownloadGameLoading();

    // The loader of a game-list entry (the data layer's hook): slot 2 or bingo 1; null otherwise.
    static std::shared_ptr<void> MakeSingleLoader(int32_t gameId, int32_t lobbyGameType);
    // Back from a game-list entry's loader.
    static std::shared_ptr<GameSingleLoaderBase> FromEntry(const std::shared_ptr<void>& singleLoader);

protected:
    engine::Coroutine DownLoadBundleFrom(std::string remotePath, std::string logName);
    // Starts the picture download when the bundle is cached already; after construction, so the
    // routine can keep the loader alive.
    void FetchPictureWhenCached();
    static void Raise(int32_t lobbyUpdate, engine::ObjectArray param);
};
