/*
 * Drives DatasManager::Load against a loop-back file server and checks which callback ends a load,
 * how often the server is asked and that the loading counts return to zero. StartLoad begins the
 * routine and returns the request, RunUntil steps frames until completions_ has the expected
 * entries, and the results are then read from the request. A load that fails ends in the same
 * callback as a fetched one, so the request's Count tells the two apart. DatasStorage, which can
 * answer a load without a transfer, is also tested alone.
 */
#include "data/DatasManager.h"
#include "data/assets/TextureDataRequest.h"
#include "data/tables/LoadEvent.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/loop/Time.h"

#include <stdexcept>

using namespace engine;
using datatest::HttpFixture;

namespace {

std::string TextOf(const Any& data) {
    const auto* text = data.TryAs<std::shared_ptr<TextAsset>>();
    return text && *text ? (*text)->text() : std::string("<none>");
}

class DatasManagerTest : public HttpFixture {
protected:
    // Starts a load of the bundle's objects; the completions are recorded by name.
    std::shared_ptr<BundleDataRequest> StartLoad(std::shared_ptr<BundleDataRequest> request) {
        // The first callback means the objects came from the storage, the second that the load
        // went to the server, whether or not it brought anything. Entries appear in the order the
        // loads end, not the order they start.
        CoroutineV2::StartCoroutine(DatasManager::Load(
            request, [this] { completions_.push_back("cache"); }, [this] { completions_.push_back("bundle"); }));
        return request;
    }
    std::shared_ptr<BundleDataRequest> StartLoad(const std::string& bundle, int32_t ver,
                                                 std::vector<std::string> keys) {
        return StartLoad(std::make_shared<BundleDataRequest>(bundle, ver, std::move(keys)));
    }
    std::vector<std::string> completions_;
};

// No frame runs between the two starts, so the second load has to join the first one's transfer.
// Extensions are dropped on both sides: "gem.png" finds the asset "gem", and "ui/icons.prefab"
// leads to icons_Android.vexpak.
TEST_F(DatasManagerTest, TwoLoadsOfOneBundleInOneFrameMakeOneTransfer) {
    server_.Put("ui/icons_Android.vexpak", datatest::TextBundle("icons", {"gold", "gem"}));
    auto first = StartLoad("ui/icons.prefab", 2, {"gold", "gem"});
    auto second = StartLoad("ui/icons.prefab", 2, {"gem.png"});
    ASSERT_TRUE(RunUntil([&] { return completions_.size() == 2; }));
    EXPECT_EQ(server_.Hits("ui/icons_Android.vexpak"), 1);
    // An item's key is the bundle path without its extension plus the object's name.
    EXPECT_EQ(TextOf(first->Item("ui/icons/gold")), "text of gold");
    EXPECT_EQ(TextOf(second->MainData()), "text of gem");
    EXPECT_EQ(DatasManager::loadingPathCount(), 0u);
    EXPECT_EQ(DatasManager::loadingBundleCount(), 0);

    // Stored weakly: served from the storage while the first request holds the objects.
    StartLoad("ui/icons", 1, {"gold"});
    // Version 1 is asked for while version 2 is stored, and a stored version serves requests up to
    // its own number. One frame is enough because nothing is transferred, as the single query with
    // v=2 confirms.
    Engine::RunFrames(1);
    EXPECT_EQ(completions_.back(), "cache");
    EXPECT_EQ(server_.Queries(), (std::vector<std::string>{"/ui/icons_Android.vexpak?v=2"}));
}

TEST_F(DatasManagerTest, AFailedOrUnreadableBundleFreesItsSlotAndIsFetchedAgain) {
    server_.Put("bad_Android.vexpak", "this is not a zip archive");
    // The two names fail at different stages: "missing" gets a 404, while "bad" arrives in full
    // but cannot be opened as a bundle.
    for (const char* bundle : {"missing", "bad"}) {
        SCOPED_TRACE(bundle);
        completions_.clear();
        auto request = StartLoad(bundle, 3, {"a"});
        ASSERT_TRUE(RunUntil([&] { return !completions_.empty(); }));
        EXPECT_EQ(completions_, (std::vector<std::string>{"bundle"}));
        EXPECT_EQ(request->Count(), 0u);
        EXPECT_EQ(DatasManager::loadingPathCount(), 0u);
        EXPECT_EQ(DatasManager::loadingBundleCount(), 0);
        // An unreadable body must not count as cached, or it could stand in for the repaired file,
        // which is loaded below under the same version 3. The cache is asked with the address
        // without "?v=" and the version's hash.
        EXPECT_FALSE(
            BundleCache::IsVersionCached(server_.base() + bundle + "_Android.vexpak", BundleDownload::VersionHash(3)));
    }
    server_.Put("bad_Android.vexpak", datatest::TextBundle("bad", {"a"}));
    completions_.clear();
    auto mended = StartLoad("bad", 3, {"a"});
    ASSERT_TRUE(RunUntil([&] { return !completions_.empty(); }));
    EXPECT_EQ(TextOf(mended->MainData()), "text of a");
    EXPECT_EQ(server_.Hits("bad_Android.vexpak"), 2);
}

TEST_F(DatasManagerTest, AStalledBundleDownloadTimesOutFreesItsSlotAndALaterOneRaisesItsLoadNotice) {
    server_.Put("slow_Android.vexpak", datatest::TextBundle("slow", {"a"}));
    // The server thread waits with the request in hand, so the client sees an open connection and
    // no answer.
    server_.Hold("slow_Android.vexpak");
    std::vector<std::string> events;
    LoadEvent::Listener listener = [&](const LoadEvent& event) {
        events.push_back(event.EvtType + " " + event.FileName);
    };
    LoadEvent::AddCallback(listener);
    const float start = Time::time();
    auto stalled = StartLoad("slow", 4, {"a"});
    ASSERT_TRUE(RunUntil([&] { return !completions_.empty(); }, 200));
    // The limit runs on the engine's clock, not on real time: it ends the load between 30 and 31
    // seconds, within the 200 frames allowed above.
    EXPECT_GT(Time::time() - start, 30.0f);
    EXPECT_LT(Time::time() - start, 31.0f);
    EXPECT_EQ(completions_, (std::vector<std::string>{"bundle"}));
    EXPECT_EQ(stalled->Count(), 0u);
    EXPECT_EQ(DatasManager::loadingPathCount(), 0u);
    EXPECT_TRUE(events.empty());  // a load that failed raises no notice

    // Lifts the hold on the path as well as on the waiting request; otherwise the second load
    // would stall in the same way.
    server_.Release();
    completions_.clear();
    auto mended = StartLoad("slow", 4, {"a"});
    ASSERT_TRUE(RunUntil([&] { return !completions_.empty(); }));
    LoadEvent::RemoveCallback(listener);
    EXPECT_EQ(TextOf(mended->MainData()), "text of a");
    // The notice carries the full address with its version query. A single entry also means that
    // the stalled load has still raised none, though its answer was released.
    EXPECT_EQ(events,
              (std::vector<std::string>{"event_type_load_complete " + server_.base() + "slow_Android.vexpak?v=4"}));
}

// A request whose object loading throws.
class ThrowingRequest : public BundleDataRequest {
public:
    using BundleDataRequest::BundleDataRequest;
    Coroutine HandleBundleData(std::shared_ptr<AssetBundle>) override {
        // The unreachable co_return makes this function a coroutine, so the exception is raised
        // inside the routine. Without it the throw would leave the plain call instead.
        throw std::runtime_error("broken object");
        co_return;
    }
};

// The file itself is served intact; the error comes from handling the opened bundle. The
// completion must still run, or a caller waiting for it would never go on.
TEST_F(DatasManagerTest, AnExceptionWhileReadingEndsInTheCompletionWithTheSlotsFreed) {
    server_.Put("fx_Android.vexpak", datatest::TextBundle("fx", {"spark"}));
    auto request = StartLoad(std::make_shared<ThrowingRequest>("fx", 2, std::vector<std::string>{"spark"}));
    ASSERT_TRUE(RunUntil([&] { return !completions_.empty(); }));
    EXPECT_EQ(request->Count(), 0u);
    EXPECT_EQ(DatasManager::loadingPathCount(), 0u);
    EXPECT_EQ(DatasManager::loadingBundleCount(), 0);
}

TEST_F(DatasManagerTest, EmptyKeyListsEndAtOnceAndBuiltinsServeVersionOneOnly) {
    // With no keys neither callback runs, so a caller must not wait for one. The query list at the
    // end also shows that nothing was sent for "any".
    StartLoad("any", 2, {});
    Engine::RunFrames(2);
    EXPECT_TRUE(completions_.empty());

    // The path comes without its extension, and an empty Any means there is no such built-in. The
    // hook is static and would outlive the test, so it is set back to null below.
    DatasManager::builtinResource = [](const std::string& path) -> Any {
        if (path != "textures/logo") return {};
        return Any(std::make_shared<TextAsset>("logo", datatest::Bytes("built in")));
    };
    std::vector<std::string> ends;
    // Version 1 gets one object from the hook and ends in "cache". Version 2 asks the server for a
    // file it does not have and ends in "web" with none. Each pass adds one end, so the wait is
    // for 1 entry, then 2.
    for (int32_t ver : {1, 2}) {
        auto request = std::make_shared<TextureDataRequest>("textures/logo.png", ver);
        CoroutineV2::StartCoroutine(DatasManager::Load(
            request, nullptr, [&] { ends.push_back("cache"); }, [&] { ends.push_back("web"); }));
        ASSERT_TRUE(RunUntil([&] { return ends.size() == static_cast<size_t>(ver); }));
        EXPECT_EQ(request->Count(), ver == 1 ? 1u : 0u);
    }
    DatasManager::builtinResource = nullptr;
    EXPECT_EQ(ends, (std::vector<std::string>{"cache", "web"}));
    EXPECT_EQ(server_.Queries(), (std::vector<std::string>{"/textures/logo.png?v=2"}));
    // The built-in object reached the request without being put in the storage.
    EXPECT_EQ(DatasManager::dataStorage()->Count(), 0u);
}

TEST(DatasStorageTest, VersionsTypesAndReleasedObjects) {
    DatasStorage store;
    auto v3 = std::make_shared<TextAsset>("v3", std::vector<uint8_t>{});
    store.Add("k", Any(v3), 3, StorageType::WeakSave);
    // Stored as version 3, the entry answers requests for 1 and 3 but not for 4.
    for (int32_t ver : {1, 3, 4}) {
        SCOPED_TRACE(ver);
        EXPECT_EQ(store.Load("k", ver).HasValue(), ver <= 3);
    }
    auto same = std::make_shared<TextAsset>("same", std::vector<uint8_t>{});
    // A weak add of the same version leaves a live entry in place. Both assets have empty text, so
    // it is the name that tells them apart.
    store.Add("k", Any(same), 3, StorageType::WeakSave);
    EXPECT_EQ(TextOf(store.Load("k", 3)), TextOf(Any(v3)));
    EXPECT_EQ((*store.Load("k", 3).TryAs<std::shared_ptr<TextAsset>>())->name(), "v3");
    // A strong add replaces the weak entry even at an equal version.
    store.Add("k", Any(same), 3, StorageType::StrongSave);
    EXPECT_EQ((*store.Load("k", 3).TryAs<std::shared_ptr<TextAsset>>())->name(), "same");
    // After this statement nobody but the store holds the object, so the load below also shows
    // that a strong entry keeps it alive.
    store.Add("k", Any(std::make_shared<TextAsset>("v4", std::vector<uint8_t>{})), 4, StorageType::StrongSave);
    EXPECT_EQ((*store.Load("k", 4).TryAs<std::shared_ptr<TextAsset>>())->name(), "v4");

    store.Add("weak", Any(std::make_shared<TextAsset>("gone", std::vector<uint8_t>{})), 1, StorageType::WeakSave);
    EXPECT_FALSE(store.Load("weak", 1).HasValue());  // nobody else held it
    // Not stores nothing, and the count of 1 further down relies on that: only the strong "k" may
    // be left.
    store.Add("not", Any(v3), 1, StorageType::Not);
    store.Add("kept", Any(v3), 1, StorageType::WeakSave);
    store.Clear(StorageType::WeakSave);
    EXPECT_TRUE(store.Load("k", 4).HasValue());
    // The test still holds v3, so it was Clear that removed this entry, not the object's release.
    EXPECT_FALSE(store.Load("kept", 1).HasValue());
    EXPECT_EQ(store.Count(), 1u);
    store.ClearAll();
    EXPECT_EQ(store.Count(), 0u);
}

}  // namespace

namespace {

TEST_F(DatasManagerTest, SevenBundleDownloadsRunAtOnceAndAnEighthWaits) {
    for (int i = 0; i < 8; ++i) {
        const std::string file = "held" + std::to_string(i) + "_Android.vexpak";
        // Eight separate files are needed, since loads of one file would share a transfer. Holding
        // them keeps the first ones from finishing before the count is read.
        server_.Put(file, datatest::TextBundle("held", {"a"}));
        server_.Hold(file);
    }
    std::vector<std::shared_ptr<BundleDataRequest>> requests;
    for (int i = 0; i < 8; ++i) requests.push_back(StartLoad("held" + std::to_string(i), 2, {"a"}));
    Engine::RunFrames(2);
    EXPECT_EQ(DatasManager::loadingPathCount(), 7u);
    server_.Release();
    // Eight completions mean that the waiting load got its turn once a slot came free.
    ASSERT_TRUE(RunUntil([&] { return completions_.size() == 8; }));
    for (const auto& request : requests) EXPECT_EQ(TextOf(request->MainData()), "text of a");
    EXPECT_EQ(DatasManager::loadingPathCount(), 0u);
}

}  // namespace
