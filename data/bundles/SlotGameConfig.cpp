/*
 * Loads the slot game list into the table that also holds the lobby's bundle versions, then
 * answers which games have a bundle. GetBundleName finds a listed game only after LoadSetting has
 * succeeded.
 */
#include "data/bundles/SlotGameConfig.h"

#include "core/DebugEx.h"
#include "data/bundles/GameConfigFile.h"
#include "data/bundles/LobbyAssetBundleManager.h"

// The loader adds the cache query of the current seconds itself.
std::string SlotGameConfig::ConfigPath() { return "slotgames/" + std::string("Android") + "/slotgameconfig.txt"; }

engine::Coroutine SlotGameConfig::LoadSetting(std::function<void()> onFail) {
    const std::string path = ConfigPath();
    DebugEx::Log("[SlotGameConfig]:載入" + path);
    auto json = std::make_shared<std::optional<Json>>();
    co_yield LoadStorageJson(path, json);
    IsLoaded = *json && GameConfigFile::Read(**json, LobbyAssetBundleManager::Instance()->AssetBundleDatas);
    // Raised on success and failure alike, and before onFail runs, so it marks the end of the
    // attempt and not its result.
    SingleLoaderWaitingFlag = true;
    if (!IsLoaded && onFail) onFail();
}

std::optional<std::string> SlotGameConfig::GetBundleName(int32_t gameId, int32_t status) {
    const std::string name = std::to_string(gameId);
    // Keys are decimal ids: game 12 is looked up as "12", and status 3 gives none even when
    // listed.
    if (status == kComingSoon || !LobbyAssetBundleManager::Instance()->AssetBundleDatas.contains(name)) return {};
    return name;
}
