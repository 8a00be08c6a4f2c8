/*
 * Tests the bundle manager from manifest to loaded asset, and the separate resumable file
 * download. PutManifest and ReadManifest give a bundle its version hash and checksum; Load then
 * starts a request whose callbacks append to a shared outcome list, and the tests run frames until
 * that list has grown. Server hit counts tell a transfer from an answer out of the cache. The
 * manager is a single shared instance, and its static callbacks point into the fixture, so they
 * are set and cleared around each test.
 */
#include "data/bundles/BrokenPointHttpDownload.h"
#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Time.h"

#include <fstream>
#include <regex>

using namespace engine;
using datatest::HttpFixture;

namespace {

constexpr const char* kHash1 = "00112233445566778899aabbccddeeff";
constexpr const char* kHash2 = "ffeeddccbbaa99887766554433221100";

class LobbyAssetBundleManagerTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        PathSetting::storagePath = server_.base();
        LobbyAssetBundleManager::forceLogout = [this](const std::string& message) { logouts_.push_back(message); };
        // Showing the mask adds 1 and hiding it takes 1 away, so a final 0 means that the shows
        // and hides were balanced.
        LobbyAssetBundleManager::setResourceLoadingMask = [this](bool show) { masks_ += show ? 1 : -1; };
        LobbyAssetBundleManager::getString = [](int32_t id) { return "string " + std::to_string(id); };
        manager_ = LobbyAssetBundleManager::Instance();
        // The bytes are kept so that tests can put their true checksum into the manifest.
        panel_ = datatest::TextBundle("panel", {"PanelMain"});
        server_.Put(Web("lobby/panel"), panel_);
    }
    void TearDown() override {
        LobbyAssetBundleManager::forceLogout = nullptr;
        LobbyAssetBundleManager::setResourceLoadingMask = nullptr;
        LobbyAssetBundleManager::getString = nullptr;
        PathSetting::storagePath.clear();
        HttpFixture::TearDown();
    }
    static std::string Web(const std::string& relative) { return "StreamingAssets/AssetBundles/Android/" + relative; }
    void PutManifest(const std::string& hash, uint32_t crc) {
        server_.Put(Web("config.json"), R"({"AssetBundles": [{"Name": "lobby/panel", "Hash": ")" + hash +
                                            R"(", "CRC": )" + std::to_string(crc) + "}]}");
    }
    bool ReadManifest() {
        bool failed = false;
        // The shared manager may still be marked as loaded from an earlier read; the wait below
        // would then end at once and the new manifest might go unread.
        manager_->SetIsLoaded(false);
        CoroutineV2::StartCoroutine(manager_->Initialize([&] { failed = true; }));
        // A broken manifest never sets the loaded flag, so the wait must also end on failure.
        EXPECT_TRUE(RunUntil([&] { return manager_->IsLoaded() || failed; }));
        return !failed;
    }
    // Starts a load of the panel bundle; its outcome is recorded as "<name>:complete" or ":fail".
    std::shared_ptr<GameObjectAssetBundleRequest> Load(const std::string& name,
                                                       const std::string& relative = "lobby/panel") {
        auto request = std::make_shared<GameObjectAssetBundleRequest>(PathSetting::Web(), relative, "PanelMain");
        // The callbacks are in place before the coroutine starts. OnProgress is left to the
        // caller, who can still set it afterwards because the load goes on over later frames.
        request->LoadComplete = [this, name] { outcomes_.push_back(name + ":complete"); };
        request->LoadFail = [this, name] { outcomes_.push_back(name + ":fail"); };
        CoroutineV2::StartCoroutine(manager_->LoadAssetBundle(request));
        return request;
    }
    int Transfers() { return server_.Hits(Web("lobby/panel")); }

    LobbyAssetBundleManager* manager_ = nullptr;
    std::vector<uint8_t> panel_;
    std::vector<std::string> logouts_;
    std::vector<std::string> outcomes_;
    int masks_ = 0;
};

TEST_F(LobbyAssetBundleManagerTest, TwoLoadsInOneFrameMakeOneTransferAndTheCacheAnswersByVersionHash) {
    PutManifest(kHash1, Crc32(panel_));
    ASSERT_TRUE(ReadManifest());
    const std::string query = server_.Queries().at(0);
    // The manifest's own "?v=" and the loader's, both with the clock's seconds, sent as they stand.
    EXPECT_TRUE(std::regex_match(query, std::regex("/" + Web("config\\.json\\?v=[0-9]+\\?v=[0-9]+")))) << query;

    // No frame runs between the two calls, so the second request finds the first still under way
    // and waits for its result.
    auto first = Load("first");
    Load("second");
    ASSERT_TRUE(RunUntil([&] { return outcomes_.size() == 2; }));
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"first:complete", "second:complete"}));
    EXPECT_EQ(Transfers(), 1);
    EXPECT_EQ(masks_, 0);
    ASSERT_TRUE(first->GetAssetByName<TextAsset>("PanelMain"));
    EXPECT_EQ(first->GetAssetByName<TextAsset>("PanelMain")->text(), "text of PanelMain");

    // Unloaded, then asked again: the cached version answers, without a progress report.
    first->UnloadAssetBundle();
    int reports = 0;
    auto again = Load("cached");
    again->OnProgress = [&](int32_t, int32_t) { ++reports; };
    ASSERT_TRUE(RunUntil([&] { return outcomes_.size() == 3; }));
    EXPECT_EQ(outcomes_.back(), "cached:complete");
    EXPECT_EQ(Transfers(), 1);
    EXPECT_EQ(reports, 0);

    // A new hash in the manifest is a new version: downloaded again.
    again->UnloadAssetBundle();
    // Bytes and checksum stay the same and only the hash changes, which shows that the hash alone
    // decides the version.
    PutManifest(kHash2, Crc32(panel_));
    ASSERT_TRUE(ReadManifest());
    Load("new version");
    ASSERT_TRUE(RunUntil([&] { return outcomes_.size() == 4; }));
    EXPECT_EQ(outcomes_.back(), "new version:complete");
    EXPECT_EQ(Transfers(), 2);
    // The older version is not dropped when the new one is stored.
    EXPECT_EQ(BundleCache::GetCachedVersions(PathSetting::Web() + "lobby/panel").size(), 2u);
    EXPECT_TRUE(logouts_.empty());
}

// A load without progress polls every 0.01 s: the poll that finds its request finished still
// waits, and the load is answered at the poll after, never inside the call that started it. A
// download that arrives by the next frame is found there and answered a frame later; a bundle the
// cache holds is found finished at the first look and answered at the next frame.
TEST_F(LobbyAssetBundleManagerTest, ABundleFoundFinishedIsAnsweredAtThePollAfter) {
    PutManifest(kHash1, Crc32(panel_));
    ASSERT_TRUE(ReadManifest());
    // The number is the tick at which the answer is due. For "downloaded" it is 2, so the loop
    // checks that tick 1 is still silent; for "cached" it is 1 and the loop does not run.
    for (const auto& [name, frames] : std::vector<std::pair<std::string, int>>{{"downloaded", 2}, {"cached", 1}}) {
        SCOPED_TRACE(name);
        outcomes_.clear();
        auto request = Load(name);
        EXPECT_TRUE(outcomes_.empty());
        // The transfer is finished before the first tick, so the frame count does not depend on
        // how fast the server is.
        HttpPump::Instance().Settle(5000);
        for (int frame = 1; frame < frames; ++frame) {
            Engine::Tick();
            EXPECT_TRUE(outcomes_.empty()) << "frame " << frame;
        }
        Engine::Tick();
        EXPECT_EQ(outcomes_, std::vector<std::string>{name + ":complete"});
        // Unloaded so that the second pass has to fetch the bundle from the cache, not find it
        // already open.
        request->UnloadAssetBundle();
    }
    EXPECT_EQ(Transfers(), 1);
}

TEST_F(LobbyAssetBundleManagerTest, AFailedLoadFailsItsWaiterTooAndNothingEntersTheCache) {
    struct Case {
        const char* name;
        std::function<void(datatest::FixtureServer&)> serve;
        uint32_t crc;
        bool isLoadBundle;
    };
    const std::string file = Web("lobby/panel");
    const std::vector<Case> cases = {
        {"http error", [&](datatest::FixtureServer& s) { s.Put(file + "-gone", std::string()); }, 0, true},
        {"not a bundle, content not wanted", [&](datatest::FixtureServer& s) { s.Put(file, "<html>busy</html>"); }, 0,
         false},
        {"crc mismatch", [&](datatest::FixtureServer& s) { s.Put(file, panel_); }, 12345, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes_.clear();
        logouts_.clear();
        c.serve(server_);
        PutManifest(kHash1, c.crc);
        ASSERT_TRUE(ReadManifest());
        const std::string relative = std::string(c.name) == "http error" ? "lobby/missing" : "lobby/panel";
        // The flag is set on the returned request, after the load has started; the waiter keeps
        // the default.
        Load("first", relative)->IsLoadBundle = c.isLoadBundle;
        Load("waiter", relative);
        ASSERT_TRUE(RunUntil([&] { return outcomes_.size() == 2; }));
        EXPECT_EQ(outcomes_, (std::vector<std::string>{"first:fail", "waiter:fail"}));
        // Two failed requests give a single logout message, so the waiter does not report the
        // failure a second time.
        EXPECT_EQ(logouts_, (std::vector<std::string>{"string 1003"}));
        // A failed entry left behind would stand in the way of later loads of the same address, so
        // it has to be gone.
        EXPECT_FALSE(manager_->AssetBundleCacheData.contains(PathSetting::Web() + relative));
        EXPECT_FALSE(BundleCache::IsVersionCached(PathSetting::Web() + relative, Hash128::Parse(kHash1).value()));
        EXPECT_EQ(masks_, 0);
    }
}

TEST_F(LobbyAssetBundleManagerTest, ProgressClimbsToNinetyNineAndTheGetterNeverWaits) {
    ASSERT_TRUE(ReadManifest() == false);  // no manifest on the server: the start-up's failure
    EXPECT_FALSE(manager_->IsLoaded());

    Time::SetTimeScale(0);  // a stopped game clock does not hold a load
    std::vector<int32_t> reported;
    auto request = Load("first");
    request->OnProgress = [&](int32_t progress, int32_t) { reported.push_back(progress); };
    ASSERT_TRUE(RunUntil([&] { return !outcomes_.empty(); }));
    // The count is checked as a range, since it depends on how many polls fit into the load.
    ASSERT_GE(reported.size(), 45u);
    EXPECT_LE(reported.size(), 55u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // Progress stops at 99; the end is told by LoadComplete, not by a report of 100. Equal values
    // in a row are allowed, as the sort check accepts them.
    EXPECT_EQ(reported.back(), 99);

    // Held before it is requested, so the answer cannot slip through; the getter must then return
    // null at once and not block until the release.
    server_.Hold(Web("lobby/slow"));
    server_.Put(Web("lobby/slow"), panel_);
    auto slow = Load("slow", "lobby/slow");
    Engine::RunFrames(2);
    EXPECT_EQ(slow->GetAssetByName<TextAsset>("PanelMain"), nullptr);  // still downloading
    server_.Release();
    ASSERT_TRUE(RunUntil([&] { return outcomes_.size() == 2; }));
    EXPECT_NE(slow->GetAssetByName<TextAsset>("PanelMain"), nullptr);
}

TEST_F(LobbyAssetBundleManagerTest, TheManifestReaderRefusesWhatIsNotAManifest) {
    std::map<std::string, AssetBundleDate> table;
    EXPECT_TRUE(LobbyAssetBundleManager::ReadManifest(std::string(R"({"AssetBundles": [{"Name": "a", "Hash": ")") +
                                                          kHash1 + R"(", "CRC": 7},
                                         {"Name": "b", "Hash": ")" +
                                                          kHash1 + R"(", "CRC": "x"},
                                         {"Name": "a", "Hash": ")" +
                                                          kHash2 + R"("}]})",
                                                      table));
    // Two entries are named "a" and the later one replaces the earlier as a whole: the checksum is
    // 0, not the 7 of the first. A checksum that is no number, as for "b", also reads as 0 and
    // does not spoil the manifest.
    EXPECT_EQ(table.at("a").Hash.ToString(), kHash2);
    EXPECT_EQ(table.at("a").Crc, 0u);
    EXPECT_EQ(table.at("b").Crc, 0u);
    // In order: empty text, JSON null, an array, the wrong key, an entry without a hash, one
    // without a name, and a hash that is too short. Each must be refused and leave the table as it
    // was.
    for (const char* bad : {"", "null", "[1]", R"({"Bundles": []})", R"({"AssetBundles": [{"Name": "a"}]})",
                            R"({"AssetBundles": [{"Hash": "00112233445566778899aabbccddeeff"}]})",
                            R"({"AssetBundles": [{"Name": "a", "Hash": "0011"}]})"}) {
        SCOPED_TRACE(bad);
        std::map<std::string, AssetBundleDate> untouched;
        EXPECT_FALSE(LobbyAssetBundleManager::ReadManifest(std::string(bad), untouched));
        EXPECT_TRUE(untouched.empty());
    }
}

TEST_F(LobbyAssetBundleManagerTest, AResumedDownloadContinuesAfterACutConnection) {
    std::vector<uint8_t> big(5000);
    // The pattern repeats after 256 bytes, so a piece resumed at a slightly wrong offset would not
    // match: byte 1200, for example, must be 8400 modulo 256, which is 208.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    server_.Put(Web("games/1001"), big);
    // The first answer breaks off after 1200 of the 5000 bytes, which leaves a part for the second
    // attempt to continue.
    server_.CutNext(Web("games/1001"), 1200);
    // Set before StartDownLoad, which builds savePath from this folder and the directory part of
    // the bundle name.
    Application::SetPersistentDataPath((folder_ / "data").string());
    auto request = std::make_shared<GameObjectAssetBundleRequest>(PathSetting::Web(), "games/1001", "1001");
    BrokenPointHttpDownload download;
    download.StartDownLoad(*request);
    EXPECT_EQ(download.savePath, (folder_ / "data").string() + "/games/");

    // One call makes one attempt and ends even when the file is incomplete. Going on is up to the
    // caller, who runs the routine again on the same object until isDone is true.
    for (int attempt = 0; attempt < 2; ++attempt) {
        CoroutineHandle running = CoroutineV2::StartCoroutine(download.BrokenPointDownload(request));
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        if (attempt == 0) {
            EXPECT_FALSE(download.isDone);
            EXPECT_LT(download.BrokenPointProgress, 1.0f);
        }
    }
    EXPECT_TRUE(download.isDone);
    EXPECT_FLOAT_EQ(download.BrokenPointProgress, 1.0f);
    std::ifstream in(folder_ / "data" / "games" / "1001", std::ios::binary);
    const std::vector<uint8_t> saved{std::istreambuf_iterator<char>(in), {}};
    // Comparing the whole file catches both a gap and a doubled piece at the joint.
    EXPECT_EQ(saved, big);
    EXPECT_EQ(server_.Hits(Web("games/1001")), 2);
    // A name without a directory gives "/", not an empty path; otherwise the path keeps its
    // closing slash and the name is what follows the last one.
    EXPECT_EQ(BrokenPointHttpDownload::GetBundlePath("name"), "/");
    EXPECT_EQ(BrokenPointHttpDownload::GetBundlePath("a/b/c"), "a/b/");
    EXPECT_EQ(BrokenPointHttpDownload::GetBundleName("a/b/c"), "c");
}

// The length a resumed download aims for is the server's word: one that is not a whole number
// ends the attempt with a warning, fetching nothing.
TEST_F(LobbyAssetBundleManagerTest, AResumedDownloadWithALengthThatIsNoNumberFetchesNothing) {
    server_.Put(Web("games/1002"), std::vector<uint8_t>(300, 7));
    Application::SetPersistentDataPath((folder_ / "data").string());
    auto request = std::make_shared<GameObjectAssetBundleRequest>(PathSetting::Web(), "games/1002", "1002");
    // Letters, a minus sign, trailing characters, a leading plus and a number beyond 64 bits: a
    // lenient parser would take some of these, for instance "12x" as 12.
    for (const char* length : {"abc", "-1", "12x", "+5", "99999999999999999999999"}) {
        SCOPED_TRACE(length);
        server_.HeadLength(Web("games/1002"), length);
        // A new object for each length, so that no state from the pass before can affect the
        // result.
        BrokenPointHttpDownload download;
        download.StartDownLoad(*request);
        CoroutineHandle running = CoroutineV2::StartCoroutine(download.BrokenPointDownload(request));
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        EXPECT_FALSE(download.isDone);
    }
    EXPECT_EQ(server_.Hits(Web("games/1002")), 0);
    // Not even an empty file may be left, since a later attempt could take it for a started
    // download.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data" / "games" / "1002"));
}

}  // namespace
