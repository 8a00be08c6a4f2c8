#pragma once

#include "data/CSSettingsV3.h"
#include "core/routine/CoroutineV2.h"
#include "data/LobbyShellHooks.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/TableConfig.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "net/tests/NetTestSupport.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace datatest {

// A loop-back storage server for table tests: files by path, every request recorded with its
// query. Unknown paths answer 404.
class StorageServer {
public:
    StorageServer() {
        server_.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            std::string query;
            for (const auto& [name, value] : request.params) query += (query.empty() ? "?" : "&") + name + "=" + value;
            requests_.push_back(request.path + query);
            ++count_;
            auto it = files_.find(request.path.substr(1));
            if (it == files_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(it->second, "application/octet-stream");
        });
        port_ = testsupport::StartServer(server_, thread_);
    }
    ~StorageServer() {
        server_.stop();
        thread_.join();
    }

    void Put(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    // A table bundle holding one book as its text asset.
    void PutTable(const std::string& table, const std::string& book) {
        const std::vector<uint8_t> bytes =
            engine::BundleWriter(table).AddAsset(table, "TextAsset", table + ".json", book).Build();
        Put("tables/" + table + "_Android.vexpak", std::string(bytes.begin(), bytes.end()));
    }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int Count() const { return count_; }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
    std::atomic<int> count_{0};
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
