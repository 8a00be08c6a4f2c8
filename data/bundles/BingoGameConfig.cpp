#include "data/bundles/BingoGameConfig.h"

#include "data/bundles/GameConfigFile.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "net/WebService.h"

#include <algorithm>
#include <cctype>

std::string BingoGameConfig::ConfigUrl() {
    return PathSetting::bingoGameBundlePath + "Android" + "/bingogameconfig.txt";
}

engine::Coroutine BingoGameConfig::LoadSetting(std::function<void()> onFail) {
    auto text = std::make_shared<std::optional<std::string>>();
    // Named before the co_yield: g++ 12 may destroy a lambda written inside one twice.
    auto complete = [text](std::string body) { *text = std::move(body); };
    co_yield Pellarine::Lobby::WebService::DownloadFile(ConfigUrl(), complete, [] {});
    IsLoaded = *text && GameConfigFile::Read(**text, LobbyAssetBundleManager::Instance()->AssetBundleDatas);
    if (IsLoaded) {
        SingleLoaderWaitingFlag = true;
    } else if (onFail) {
        onFail();
    }
}

std::optional<std::string> BingoGameConfig::GetBundleName(const std::string& gameTypeName) {
    std::string name = gameTypeName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!LobbyAssetBundleManager::Instance()->AssetBundleDatas.contains(name)) return {};
    return name;
}
