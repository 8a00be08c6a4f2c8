#pragma once

#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/LobbyShellHooks.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/TableConfig.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "net/tests/NetTestSupport.h"

#include <string>
#include <vector>

namespace datatest {

// The loop-back file server of the download tests, with the table tests' names: every request
// recorded with its query.
class StorageServer : public FixtureServer {
public:
    // A table bundle holding one book as its text asset.
    void PutTable(const std::string& table, const std::string& book) {
        Put("tables/" + table + "_Android.vexpak",
            engine::BundleWriter(table).AddAsset(table, "TextAsset", table + ".json", book).Build());
    }
    std::vector<std::string> Requests() { return Queries(); }
    int Count() { return static_cast<int>(Queries().size()); }
    std::string Root() const { return base(); }
};

// A fresh engine for HTTP, the storage path pointed at `root`, empty tables and no language.
inline void StartTables(const std::string& root, int32_t requestCount = 3) {
    nettest::StartEngineForHttp();
    LobbyShellHooks::Instance() = {};
    LobbyShellHooks::Instance().storagePath = [root] { return root; };
    auto config = std::make_shared<TableConfig>();
    config->Download.RequestCount = requestCount;
    TableConfig::SetInstance(config);
    CSSettingsV3::Reset();
    GameSettings::Reset();
    LanguageManager::ResetForTests();
}

inline void StopTables() {
    engine::Engine::Reset();
    CSSettingsV3::Reset();
    GameSettings::Reset();
    TableConfig::SetInstance(nullptr);
    LobbyShellHooks::Instance() = {};
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

// Runs a started routine's frames until `done` or 400 frames.
inline bool RunUntil(const std::function<bool()>& done) {
    return engine::Engine::RunUntil(done, engine::RunLimit::Frames(400));
}

}  // namespace datatest
