#pragma once

#include "core/routine/CoroutineV2.h"
#include "data/DatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/bundles/BundleDownload.h"
#include "data/tables/LoaderManager.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleWriter.h"
#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace datatest {

// A 3x2 PNG header: all the texture reader needs of an image.
inline const std::vector<uint8_t> kPng = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0,
                                          13,   'I', 'H', 'D', 'R',  0,    0,    0,    3, 0, 0,
                                          0,    2,   8,   6,   0,    0,    0,    0,    0, 0, 0};

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A bundle holding one text asset per name.
inline std::vector<uint8_t> TextBundle(const std::string& bundle, const std::vector<std::string>& names) {
    engine::BundleWriter writer(bundle);
    for (const std::string& name : names) writer.AddAsset(name, "TextAsset", name + ".txt", "text of " + name);
    return writer.Build();
}

// A loop-back file server: files by path, each request counted; answers byte ranges, and can be
// told to cut a body short or to stall before answering.
class FixtureServer {
public:
    FixtureServer() {
        server_.set_keep_alive_max_count(1);
        server_.Get(".*",
                    [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
        // A doubled "?v=" query (the manifest and the game lists): the server library answers 400
        // after reading the path, so the request is served from here as with one query.
        server_.set_error_handler(
            httplib::Server::HandlerWithResponse([this](const httplib::Request& request, httplib::Response& response) {
                if (response.status != 400 || request.path.empty() ||
                    std::count(request.target.begin(), request.target.end(), '?') < 2)
                    return httplib::Server::HandlerResponse::Unhandled;
                response.status = 200;
                Serve(request, response);
                return httplib::Server::HandlerResponse::Handled;
            }));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 100000 && !server_.is_running(); ++i) std::this_thread::yield();
        if (!server_.is_running()) throw std::runtime_error("fixture server did not start");
    }
    ~FixtureServer() {
        release_ = true;
        server_.stop();
        thread_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void Put(const std::string& path, std::vector<uint8_t> bytes) {
        engine::MutexLock lock(mutex_);
        files_["/" + path] = std::move(bytes);
    }
    void Put(const std::string& path, const std::string& text) { Put(path, Bytes(text)); }
    int Hits(const std::string& path) {
        engine::MutexLock lock(mutex_);
        return hits_["/" + path];
    }
    std::vector<std::string> Queries() {
        engine::MutexLock lock(mutex_);
        return queries_;
    }
    // Requests for this path wait until Release (or the server stops).
    void Hold(const std::string& path) {
        engine::MutexLock lock(mutex_);
        held_.insert("/" + path);
        release_ = false;
    }
    void Release() {
        engine::MutexLock lock(mutex_);
        held_.clear();
        release_ = true;
    }
    // A HEAD of this path answers with this Content-Length and no body.
    void HeadLength(const std::string& path, std::string length) {
        engine::MutexLock lock(mutex_);
        headLength_["/" + path] = std::move(length);
    }
    // The next answer of this path sends only its first `bytes` bytes, then drops the connection.
    void CutNext(const std::string& path, size_t bytes) {
        engine::MutexLock lock(mutex_);
        cut_["/" + path] = bytes;
    }

private:
    void Serve(const httplib::Request& received, httplib::Response& response) {
        httplib::Request request = received;
        std::vector<uint8_t> body;
        size_t cutAt = 0;
        bool hold = false;
        {
            engine::MutexLock lock(mutex_);
            if (request.method == "HEAD") {  // the length only; not counted
                auto it = files_.find(request.path);
                if (auto length = headLength_.find(request.path); length != headLength_.end())
                    response.set_header("Content-Length", length->second);
                else if (it == files_.end())
                    response.status = 404;
                else
                    response.set_content(std::string(it->second.begin(), it->second.end()), "application/octet-stream");
                return;
            }
            ++hits_[request.path];
            queries_.push_back(request.target);
            hold = held_.contains(request.path);
            auto it = files_.find(request.path);
            if (it == files_.end()) {
                response.status = 404;
                response.set_content("missing", "text/plain");
                return;
            }
            body = it->second;
            if (auto cut = cut_.find(request.path); cut != cut_.end()) {
                cutAt = cut->second;
                cut_.erase(cut);
            }
        }
        while (hold && !release_) std::this_thread::yield();
        // Byte ranges are answered by the server library itself.
        std::vector<uint8_t>& part = body;
        if (cutAt == 0) {
            response.set_content(std::string(part.begin(), part.end()), "application/octet-stream");
            return;
        }
        // Promise the whole body, send a part, then end the connection.
        auto shared = std::make_shared<std::vector<uint8_t>>(std::move(part));
        response.set_content_provider(
            shared->size(), "application/octet-stream", [shared, cutAt](size_t at, size_t, httplib::DataSink& sink) {
                if (at >= cutAt) return false;
                sink.write(reinterpret_cast<const char*>(shared->data()) + at, std::min(cutAt, shared->size()) - at);
                return true;
            });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    engine::Mutex mutex_;
    std::map<std::string, std::vector<uint8_t>> files_ GUARDED_BY(mutex_);
    std::map<std::string, int> hits_ GUARDED_BY(mutex_);
    std::map<std::string, size_t> cut_ GUARDED_BY(mutex_);
    std::map<std::string, std::string> headLength_ GUARDED_BY(mutex_);
    std::vector<std::string> queries_ GUARDED_BY(mutex_);
    std::set<std::string> held_ GUARDED_BY(mutex_);
    std::atomic<bool> release_{true};
};

// A fresh engine on the manual clock whose frames wait briefly for HTTP, a fresh bundle cache and
// data manager, and a fixture server.
class HttpFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(10); });
        folder_ = engine::testing::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::BundleCache::SetRoot(folder_ / "bundle-cache");
        DatasManager::Initialize();
        LobbyShellHooks::Instance().storagePath = [base = server_.base()] { return base; };
        LoaderManager::BindDataLoader();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        DataLoader::AddLoadRequest = nullptr;
        LobbyShellHooks::Instance() = {};
        DatasManager::Initialize();
        engine::BundleCache::SetRoot({});
        std::filesystem::remove_all(folder_);
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 400) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }

    FixtureServer server_;
    std::filesystem::path folder_;
};

}  // namespace datatest
