/*
 * Turns a slot game id into the bundle name, address and hash that SlotGameLoader downloads from.
 * The game book's status goes into the name lookup, and a game without a name keeps the default
 * values.
 */
#include "app/bridge/SlotGameSingleLoader.h"

#include "core/DebugEx.h"
#include "data/CSSettingsV3.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SlotGameConfig.h"

namespace {

// The game book's status of the game; 0 without a book or a row.
int32_t StatusOf(int32_t gameId) {
    const auto& book = CSSettingsV3::Game();
    // The status falls back to 0 while the book is not there, so the name lookup still runs.
    if (!book || !book->GameId()) return 0;
    const auto* row = book->GameId()->Item(gameId);
    return row ? row->Status : 0;
}

}  // namespace

SlotGameSingleLoader::SlotGameSingleLoader(int32_t GameId) : GameSingleLoaderBase(GameId) {
    std::optional<std::string> name = SlotGameConfig::GetBundleName(GameId, StatusOf(GameId));
    // BundlePath stays empty here, which SlotGameLoader treats as a failed load.
    if (!name) return;
    Type = GameId;
    BundleName = *name;
    // Called from a constructor, the virtual ServerPath resolves to this class's version, even
    // when a derived object is being built.
    BundlePath = ServerPath() + BundleName;
    Hash = LobbyAssetBundleManager::Instance()->GetHash(BundleName);
    DebugEx::Log("[SlotGameLoader]:Load ", BundleName, " Hash Complete. Check Cache:", IsCache() ? "True" : "False",
                 ", Hash:", Hash->ToString());
}

std::shared_ptr<SlotGameSingleLoader> SlotGameSingleLoader::Create(int32_t GameId) {
    auto loader = std::make_shared<SlotGameSingleLoader>(GameId);
    // Runs after construction, when a shared_ptr already owns the loader.
    loader->FetchPictureWhenCached();
    return loader;
}

std::string SlotGameSingleLoader::ServerPath() const { return PathSetting::SlotGameWeb(); }

engine::Coroutine SlotGameSingleLoader::DownLoadBundle() {
    return DownLoadBundleFrom(PathSetting::SlotGameWeb(), "SlotGameLoader");
}
