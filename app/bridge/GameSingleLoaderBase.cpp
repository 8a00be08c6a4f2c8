/*
 * Downloads game bundles into the cache one at a time. DownLoadBundleFrom waits for the shared
 * flag to open, holds it through a GateHold, fetches the loading picture and then the bundle, and
 * raises lobby events for waiting, progress and completion. MakeSingleLoader and FromEntry carry
 * loaders through the data layer as untyped pointers.
 */
#include "app/bridge/GameSingleLoaderBase.h"

#include "app/bridge/BingoGameSingleLoader.h"
#include "app/bridge/SlotGameSingleLoader.h"
#include "core/DebugEx.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/LobbyShellHooks.h"
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/BundleDownload.h"
#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SpriteAssetBundleRequest.h"

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

// Holds the download gate for one background download. Released by hand when the download ends;
// a routine stopped midway releases it as its frame goes, so the gate never stays shut.
class GateHold {
public:
    // Closes the gate: true in SingleLoaderWaitingFlag means free, so other routines stay in their
    // wait loop while it is false.
    explicit GateHold(GameSingleLoaderBase& loader) : loader_(loader) {
        BingoGameConfig::SingleLoaderWaitingFlag = false;
    }
    ~GateHold() { Release(); }
    void Release() {
        // Release runs by hand and again from the destructor; without this check the second run
        // could open a gate that another download has taken since.
        if (released_) return;
        released_ = true;
        BingoGameConfig::SingleLoaderWaitingFlag = true;
        loader_.IsDownLoading = false;
    }

private:
    GameSingleLoaderBase& loader_;
    bool released_ = false;
};

}  // namespace

void GameSingleLoaderBase::Raise(int32_t lobbyUpdate, engine::ObjectArray param) {
    EventManager::RaiseLobby(static_cast<LobbyUpdate>(lobbyUpdate), std::move(param));
}

bool GameSingleLoaderBase::IsCache() const {
    // An unset hash or an empty path counts as not cached, without asking the cache.
    return Hash && !BundlePath.empty() && BundleDownload::IsVersionCached(BundlePath, *Hash);
}

engine::Coroutine GameSingleLoaderBase::DownLoadBundle() { co_yield nullptr; }

engine::Coroutine GameSingleLoaderBase::DownLoadBundleFrom(std::string remotePath, std::string logName) {
    if (IsDownLoading) co_return;
    // Keeps the loader alive across the yields. It is declared before the gate, so it is destroyed
    // after it, and the gate's release can still write to the loader.
    const std::shared_ptr<GameSingleLoaderBase> self = weak_from_this().lock();
    // Set before the wait, so a second call made while this one is queued also ends at once.
    IsDownLoading = true;
    Raise(static_cast<int32_t>(LobbyUpdate::OnWaiting), {engine::Any(GameID)});
    while (!BingoGameConfig::SingleLoaderWaitingFlag) co_yield nullptr;
    // No yield lies between seeing the flag open and closing it here, so of several routines
    // waiting on one thread just one gets through.
    GateHold gate(*this);

    co_yield DownloadGameLoading();
    auto request = std::make_shared<GameObjectAssetBundleRequest>(remotePath, BundleName, BundleName);
    request->IsShowMask = false;
    request->IsBrokenPointDownload = true;
    request->IsLoadBundle = false;
    // Captures the id by value instead of the loader, so a progress call does not depend on the
    // loader's lifetime.
    request->OnProgress = [id = GameID](int32_t percent, int32_t) {
        Raise(static_cast<int32_t>(LobbyUpdate::OnDownLoadProgress), {engine::Any(id), engine::Any(percent)});
    };
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);

    Raise(static_cast<int32_t>(LobbyUpdate::OnDownLoadComplete), {engine::Any(GameID)});
    gate.Release();
    DebugEx::Log("[", logName, "]:", BundleName, " DownLoad Complete , Check Cache:", IsCache() ? "True" : "False");
}

engine::Coroutine GameSingleLoaderBase::DownloadGameLoading() {
    const std::shared_ptr<GameSingleLoaderBase> self = weak_from_this().lock();
    Raise(static_cast<int32_t>(LobbyUpdate::OnDownLoading), {engine::Any(GameID)});
    const std::string id = std::to_string(GameID);
    auto request = std::make_shared<SpriteAssetBundleRequest>(PathSetting::Web(), "gameloading/prefabs/" + id, id);
    request->ForceLoad = true;
    request->IsShowMask = false;
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
    GameLoading = request->GetSprite();
}

void GameSingleLoaderBase::FetchPictureWhenCached() {
    // A game whose bundle is not cached yet gets its picture later, as the first step of
    // DownLoadBundleFrom.
    if (IsCache()) CoroutineV2::StartCoroutine(DownloadGameLoading());
}

std::shared_ptr<void> GameSingleLoaderBase::MakeSingleLoader(int32_t gameId, int32_t lobbyGameType) {
    // Typed as the base so that the conversion to void starts from the same pointer type FromEntry
    // casts back to; starting from a derived type could yield a different address.
    std::shared_ptr<GameSingleLoaderBase> loader;
    if (lobbyGameType == 2) loader = SlotGameSingleLoader::Create(gameId);
    if (lobbyGameType == 1) loader = BingoGameSingleLoader::Create(gameId);
    return loader;
}

namespace {
// The lobby's game list makes its entries' loaders here from the start.
const bool kLoaderHookInstalled = [] {
    LobbyShellHooks::Instance().makeSingleLoader = GameSingleLoaderBase::MakeSingleLoader;
    return true;
}();
}  // namespace

std::shared_ptr<GameSingleLoaderBase> GameSingleLoaderBase::FromEntry(const std::shared_ptr<void>& singleLoader) {
    // MakeSingleLoader stores the base pointer.
    return std::static_pointer_cast<GameSingleLoaderBase>(singleLoader);
}
