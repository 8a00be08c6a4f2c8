/*
 * Works out a bingo title's bundle name, address and hash from its id on construction, and
 * downloads from the bingo web path on request.
 */
#include "app/bridge/BingoGameSingleLoader.h"

#include "app/bridge/BingoHostLink.h"
#include "core/DebugEx.h"
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"

#include <algorithm>
#include <cctype>

BingoGameSingleLoader::BingoGameSingleLoader(int32_t GameId) : GameSingleLoaderBase(GameId) {
    Type = GameId;
    // With a host that names id 5 "Quenmoor" the bundle becomes "quenmoor"; with no host it is
    // "5".
    BundleName = BingoHostLink::GameTypeName(GameId);
    // The lambda takes unsigned char because std::tolower is undefined for a negative char.
    std::transform(BundleName.begin(), BundleName.end(), BundleName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    BundlePath = ServerPath() + BundleName;
    // Hash stays empty on this return, and BingoGameLoader then makes its request with a default
    // Hash128.
    if (!BingoGameConfig::GetBundleName(BundleName)) return;
    Hash = LobbyAssetBundleManager::Instance()->GetHash(BundleName);
    DebugEx::Log("[BingoGameLoader]:Load ", BundleName, " Hash Complete. Check Cache:", IsCache() ? "True" : "False",
                 ", Hash:", Hash->ToString());
}

std::shared_ptr<BingoGameSingleLoader> BingoGameSingleLoader::Create(int32_t GameId) {
    auto loader = std::make_shared<BingoGameSingleLoader>(GameId);
    loader->FetchPictureWhenCached();
    return loader;
}

std::string BingoGameSingleLoader::ServerPath() const { return PathSetting::BingoGameWeb(); }

engine::Coroutine BingoGameSingleLoader::DownLoadBundle() {
    return DownLoadBundleFrom(PathSetting::BingoGameWeb(), "BingoGameLoader");
}
