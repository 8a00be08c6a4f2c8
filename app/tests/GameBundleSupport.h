#pragma once

// The games' bundles as the real game loaders fetch them: a bundle holding the game's scene, the
// bingo titles' configuration that names their bundles, the slot games' manifest entries, and the
// addresses the loaders read them from.

#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/assets/BundleWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gamebundles {

inline constexpr const char* kHash = "0123456789abcdef0123456789abcdef";

// A bundle named `name` whose one scene, `scene`, holds a root object "<scene>Root".
inline std::string Bundle(const std::string& name, const std::string& scene) {
    const std::vector<uint8_t> bytes = engine::BundleWriter(name)
                                           .AddScene("assets/scenes/" + scene + ".unity", "scene.scene.json",
                                                     R"({"objects": [{"name": ")" + scene + R"(Root"}]})")
                                           .Build();
    return std::string(bytes.begin(), bytes.end());
}

// bingogameconfig.txt naming one bingo title's bundle.
inline std::string BingoGameConfigText(const std::string& bundleName) {
    return R"({")" + bundleName + R"(":{"hash":")" + kHash + R"(","crc":0}})";
}

// The manifest entry a slot game's loader needs before it has a bundle address.
inline void AddManifestEntry(const std::string& bundleName) {
    LobbyAssetBundleManager::Instance()->AssetBundleDatas.insert_or_assign(bundleName, AssetBundleDate(kHash, 0));
}

// Bingo bundles under <url>bingo/, slot bundles under <url>storage/.
inline void ServeGamesFrom(const std::string& url) {
    PathSetting::bingoGameBundlePath = url + "bingo/";
    PathSetting::storagePath = url + "storage/";
}

inline void ClearGameBundles() {
    LobbyAssetBundleManager::Instance()->AssetBundleDatas.clear();
    PathSetting::bingoGameBundlePath.clear();
    PathSetting::storagePath.clear();
}

}  // namespace gamebundles
