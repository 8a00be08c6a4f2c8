/*
 * Drives LoaderManager against a local server that can answer well, fail, or stall halfway. A
 * request is queued from a coroutine, frames are run until that coroutine continues, and the
 * outcome is read from the request's Data, which is null after a failure. Completion notices are
 * gathered through LoadEvent. The server handlers run on other threads than the engine loop, so
 * the stall is lifted through a mutex and a condition variable.
 */
#include "core/routine/CoroutineV2.h"
#include "data/tables/LoadEvent.h"
#include "data/tables/LoaderManager.h"
#include "data/tests/DataTestSupport.h"
#include "engine/assets/BundleCache.h"
#include "engine/loop/Time.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A server whose "/stall" answer sends its headers and then waits until released, so the
// transfer makes no progress.
class StallServer {
public:
    StallServer() {
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::unique_lock lock(mutex_);
                // The predicate covers a release that came before this wait, which would otherwise
                // be missed and block for good.
                released_.wait(lock, [this] { return release_; });
                sink.done();
                return true;
            });
        });
        server_.Get("/ok.txt", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("fine", "text/plain");
        });
        server_.Get("/gone.txt", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("null", "text/plain");
        });
        port_ = testsupport::StartServer(server_, thread_);
    }
    ~StallServer() {
        // A handler still waiting in the stall would keep the server thread from ending, and the
        // join below would hang.
        Release();
        server_.stop();
        thread_.join();
    }
    void Release() {
        std::lock_guard lock(mutex_);
        // The flag is never set back, so after a release further "/stall" requests finish at once.
        release_ = true;
        released_.notify_all();
    }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override { datatest::StartTables(server_.Root()); }
    void TearDown() override {
        // A stalled transfer is let go before the tables are shut down, so that no answer is still
        // held open by then.
        server_.Release();
        datatest::StopTables();
    }

    // Loads one file and runs frames until its routine ends.
    std::shared_ptr<LoadRequest> Load(LoadType type, const std::string& file, int32_t version) {
        auto request = std::make_shared<LoadRequest>(type, file, version);
        bool done = false;
        // The captures live in the lambda object, not in the coroutine frame, so the lambda is
        // kept in a variable that outlives the run; a temporary would be gone after the first
        // suspension.
        auto run = [&, request]() -> engine::Coroutine {
            co_yield LoaderManager::AddLoadRequest(request);
            done = true;
        };
        CoroutineV2::StartCoroutine(run());
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return done; }, engine::RunLimit::Frames(400)));
        return request;
    }

    StallServer server_;
};

// The stall is measured on the game clock: while the game is paused (time scale 0) a transfer
// without progress waits, and once the clock runs again it times out thirty seconds later.
TEST_F(LoaderTest, ATransferWithoutProgressTimesOutAfterThirtySecondsOfTheGameClockWhichStandsWhilePaused) {
    std::vector<std::string> events;
    LoadEvent::Listener listener = [&](const LoadEvent& event) { events.push_back(event.EvtType); };
    LoadEvent::AddCallback(listener);
    // The clock is stopped before the load starts, so that none of its waiting time counts yet.
    engine::Time::SetTimeScale(0);
    auto request = std::make_shared<LoadRequest>(LoadType::Download, "stall", 1);
    bool done = false;
    auto run = [&done, request]() -> engine::Coroutine {
        co_yield LoaderManager::AddLoadRequest(request);
        done = true;
    };
    CoroutineV2::StartCoroutine(run());
    const float paused = engine::Time::unscaledTime();
    // Unscaled time runs on during the pause, so 45 seconds of it is well past the thirty-second
    // limit.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return engine::Time::unscaledTime() - paused > 45; },
                                         engine::RunLimit::Frames(2000)));
    EXPECT_FALSE(done) << "no time-out while the game clock stands";
    engine::Time::SetTimeScale(1);
    const float start = engine::Time::time();
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return done; }, engine::RunLimit::Frames(2000)));
    EXPECT_EQ(request->Data, nullptr);
    EXPECT_GT(engine::Time::time() - start, 30.0f);
    // Between 30 and 31 seconds after the restart: had the 45 paused seconds counted, the time-out
    // would have come at once.
    EXPECT_LT(engine::Time::time() - start, 31.0f);
    EXPECT_TRUE(events.empty());  // failed loads raise no notice
    LoadEvent::RemoveCallback(listener);
}

TEST_F(LoaderTest, AnErrorStatusFailsWhateverItsBodySaysAndASuccessLeavesTheTransfer) {
    std::vector<std::string> events;
    LoadEvent::Listener listener = [&](const LoadEvent& event) {
        events.push_back(event.EvtType + " " + event.FileName);
    };
    LoadEvent::AddCallback(listener);
    // The server answers 500 with the body "null"; the status alone makes the load fail.
    EXPECT_EQ(Load(LoadType::Download, "gone.txt", 2)->Data, nullptr);
    auto ok = Load(LoadType::Download, "ok.txt", 2);
    // Removed before the assertions: a failing ASSERT returns from the test and would leave a
    // listener pointing at a dead local vector.
    LoadEvent::RemoveCallback(listener);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "event_type_load_complete " + server_.Root() + "ok.txt?v=2");
    ASSERT_NE(ok->Data, nullptr);
    EXPECT_EQ(ok->Data->State, WWWRequestState::Complete);
    EXPECT_EQ(ok->Data->text(), "fine");
    EXPECT_EQ(ok->Data->Path, server_.Root() + "ok.txt?v=2");
    EXPECT_EQ(LoaderManager::ChangeToBundlePath("adv.txt"), "adv_Android.vexpak");
    // The part after the last dot is dropped, so "a.b.c" becomes "a.b" plus the platform suffix; a
    // name without a dot just gets the suffix.
    EXPECT_EQ(LoaderManager::ChangeToBundlePath("a.b.c"), "a.b_Android.vexpak");
    EXPECT_EQ(LoaderManager::ChangeToBundlePath("adv"), "adv_Android.vexpak");
}

TEST_F(LoaderTest, ACachedVersionIsServedWithoutATransfer) {
    const auto folder = engine::testing::FreshFolder("loader-cache");
    engine::BundleCache::SetRoot(folder);
    auto first = Load(LoadType::CacheOrDownload, "ok.txt", -1);
    ASSERT_NE(first->Data, nullptr);
    // A version of -1 is not treated as "none": it goes into the address like any other number.
    EXPECT_EQ(first->Data->Path, server_.Root() + "ok.txt?v=-1");
    // Same address and version again: from the cache, no transfer made.
    auto second = Load(LoadType::CacheOrDownload, "ok.txt", -1);
    ASSERT_NE(second->Data, nullptr);
    // No transfer object exists for a cache hit, so callers must read the content through text(),
    // which works in both cases.
    EXPECT_EQ(second->Data->Data, nullptr);
    EXPECT_EQ(second->Data->text(), "fine");
    engine::BundleCache::SetRoot({});
    std::filesystem::remove_all(folder);
}

}  // namespace
