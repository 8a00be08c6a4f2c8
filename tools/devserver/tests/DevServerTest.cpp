/*
 * Tests the development server from two sides: through the engine's data layer, which loads the
 * settings and every book from it, and through a plain HTTP client that asks for single paths. The
 * fixture's tests each get a server on a free port and reset the process-wide settings, books and
 * hooks around themselves. The request log and port tests build their own servers, since the
 * options and the start itself are what they vary.
 */
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/EngineTestSupport.h"
#include "tools/devserver/DevServer.h"

#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/LobbyShellHooks.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/TableConfig.h"
#include "engine/assets/AssetBundle.h"
#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class DevServerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        ASSERT_GT(server_.Start(), 0);
        EngineFixture::SetUp();
        // Gives transfers time within each frame; without the wait, the 400 frames allowed for the
        // load could pass before the replies are in.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        LobbyShellHooks::Instance().storagePath = [this] { return server_.BaseUrl(); };
        CSSettingsV3::Reset();
        GameSettings::Reset();
        TableConfig::SetInstance(nullptr);  // the built-in configuration
    }
    void TearDown() override {
        // The engine is taken down while the hooks and the server still stand, and the server
        // stops last.
        EngineFixture::TearDown();
        CSSettingsV3::Reset();
        GameSettings::Reset();
        LobbyShellHooks::Instance() = {};
        engine::AssetBundle::UnloadAllAssetBundles(true);
        server_.Stop();
    }

    // Port 0 lets the server pick a free port. The log size stays at its default because the
    // fixture's tests do not read the request log.
    devserver::DevServer server_{{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}}};
};

TEST_F(DevServerTest, TheStartUpLoadRegistersEverySeventeenBooksOnce) {
    // Must exist before the load starts, as the messages counted below are written during it.
    engine::LogCapture log;
    int fails = 0;
    bool done = false;
    // Kept as a named closure because the coroutine reads its captures through it over many
    // frames; a temporary would be gone after the call that starts it.
    auto load = [&]() -> engine::Coroutine {
        co_yield GameSettings::Load("gamesettings.txt", [&] { ++fails; });
        co_yield TableManager::LoadTables([&] { ++fails; })->Start(nullptr);
        // Set on the last line, so a load that stalls at either yield runs into the frame limit
        // instead of passing.
        done = true;
    };
    CoroutineV2::StartCoroutine(load());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return done; }, engine::RunLimit::Frames(400)));
    EXPECT_EQ(fails, 0);
    ASSERT_TRUE(TableManager::IsLoaded());
    EXPECT_EQ(GameSettings::Instance()->Tables.Count(), 17u);

    // Each book and sheet class was made once: no book was parsed twice.
    std::map<std::string, int> made;
    for (const engine::LogRecord& record : log.Records())
        if (record.message.starts_with("載入:")) ++made[record.message];
    // The two checks work together: a class that was never made lowers the number of different
    // messages, while one made twice keeps that number and shows as a count of 2.
    EXPECT_EQ(made.size(), static_cast<size_t>(TableManager::Count()));
    for (const auto& [message, count] : made) EXPECT_EQ(count, 1) << message;

    EXPECT_EQ(CSSettingsV3::Game()->GameId()->Item(5)->Name, "Quenmoor");
    // Item takes a row's id, not its position: the sheet has 50 rows, yet 200043 is a valid
    // argument.
    EXPECT_EQ(CSSettingsV3::Game()->GameId()->Item(200043)->Name, "NorvessaFire");
    EXPECT_EQ(CSSettingsV3::Game()->GameId()->Count(), 50);
    EXPECT_EQ(CSSettingsV3::Level()->Betlevel()->BetKyes().size(), 10u);
    // The value lies above the largest 32-bit signed integer, so it survives only if the column is
    // read and kept as 64 bits.
    EXPECT_GT(CSSettingsV3::Level()->Item(61)->Exp, int64_t{2147483647});
    EXPECT_EQ(CSSettingsV3::Config()->Item(3)->Value, "Normal");
    EXPECT_EQ(CSSettingsV3::Sound()->Item(1001)->Path, "Sound/click");
    EXPECT_EQ(CSSettingsV3::Shop()->Package()->Count(), 3);
    EXPECT_EQ(CSSettingsV3::Adv()->UrlList()->Item(4)->Url, "https://support.pellarine.example/report");
    EXPECT_EQ(CSSettingsV3::Resource()->ResourceKyes(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(CSSettingsV3::LoginReward()->Count(), 7);
    // From here on, most books are probed by a known id or a row count, enough to show that the
    // sheet was filled.
    for (int32_t id : {1, 2, 3}) EXPECT_NE(CSSettingsV3::Quests()->Item(id), nullptr);
    EXPECT_NE(CSSettingsV3::Quests()->Content()->Item(2), nullptr);
    EXPECT_NE(CSSettingsV3::ActivityReward()->Item(1), nullptr);
    EXPECT_NE(CSSettingsV3::Avatar()->Item(8), nullptr);
    EXPECT_NE(CSSettingsV3::Store()->Allstroe()->Item(3), nullptr);
    EXPECT_EQ(CSSettingsV3::Tips()->Loading()->Count(), 3);
    EXPECT_EQ(CSSettingsV3::Tips()->Game()->Count(), 2);
    EXPECT_NE(CSSettingsV3::Gamelang()->Help()->Item(1), nullptr);
    EXPECT_NE(CSSettingsV3::SystemString()->String()->Item(17), nullptr);
    EXPECT_NE(CSSettingsV3::Deeplink()->Deeplinkreward()->Item(1), nullptr);
    // The language is process-wide state that Msg() depends on, so it is reset below. The checks
    // between are EXPECTs, which let the reset run after a mismatch.
    LanguageManager::SetLanguageForTests(LanguageType::TCH);
    EXPECT_EQ(CSSettingsV3::String()->Item(2002)->Msg(), "領取");
    EXPECT_EQ(CSSettingsV3::Shop()->Tag()->Item(2)->Msg(), "最超值");
    LanguageManager::ResetForTests();
}

TEST_F(DevServerTest, PathsOutsideTheContentAndUnknownFilesAreNotServed) {
    httplib::Client client("127.0.0.1", std::stoi(server_.BaseUrl().substr(17)));
    auto list = client.Get("/gamesettings.txt?v=63900000000?v=63900000000");  // a doubled query still finds the file
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    // A missing file named like a bundle outside the games' folders (a game's picture by its id)
    // is missing, not that bundle.
    for (const char* path : {"/tables/nothing_Android.vexpak", "/../CMakeLists.txt", "/%2e%2e/CMakeLists.txt",
                             "/bundles/..%2fCMakeLists.txt", "/missing.txt",
                             "/StreamingAssets/AssetBundles/Android/gameloading/prefabs/200010",
                             "/StreamingAssets/AssetBundles/Android/table_config", "/slotgames/Android/nothing"}) {
        SCOPED_TRACE(path);
        auto reply = client.Get(path);
        // An empty result means that no reply came at all, which is kept apart from a reply with
        // the wrong status.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404);
    }
    // The same kinds of path that must be found, with a doubled query, a single one and none.
    for (const char* path : {"/StreamingAssets/AssetBundles/Android/gameloading/prefabs/200004?v=1?v=1",
                             "/slotgames/Android/200004?r=12", "/bingogames/Android/quenmoor"}) {
        SCOPED_TRACE(path);
        auto bundle = client.Get(path);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->status, 200);
    }
    // A game's picture is a picture, not the game it is named after.
    auto picture = client.Get("/StreamingAssets/AssetBundles/Android/gameloading/prefabs/200004");
    ASSERT_TRUE(picture);
    auto game = client.Get("/slotgames/Android/200004");
    ASSERT_TRUE(game);
    EXPECT_NE(picture->body, game->body);
    // Asked directly, without HTTP, so that no handling of the path by the client or the routing
    // can hide the result.
    EXPECT_FALSE(devserver::DevServer::FileBelow(engine::BuildPaths::Content(), "../README.md"));
    EXPECT_TRUE(devserver::DevServer::FileBelow(engine::BuildPaths::Content(), "storage/gamesettings.txt"));
}

// A long run holds no request paths; a test that asks for them gets the newest, oldest first.
TEST(DevServerRequestLogTest, OnlyTheNewestRequestPathsATestAsksForAreKept) {
    // Five requests against three log sizes: nothing kept, fewer than were sent, and more than
    // were sent. With 2 kept, only the fourth and fifth remain.
    const struct {
        size_t kept;
        std::vector<std::string> paths;
    } cases[] = {
        {0, {}},
        {2, {"/missing-4", "/missing-5"}},
        {8, {"/missing-1", "/missing-2", "/missing-3", "/missing-4", "/missing-5"}},
    };
    for (const auto& kept : cases) {
        SCOPED_TRACE(kept.kept);
        devserver::DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}};
        options.keptRequests = kept.kept;
        // A server per case, because the log size is handed over at construction.
        devserver::DevServer server(options);
        const int port = server.Start();
        ASSERT_GT(port, 0);
        httplib::Client client("127.0.0.1", port);
        // Sent one after another, so the order in the log is fixed. The files do not exist, yet
        // their paths are logged, and without the "?v=1".
        for (int i = 1; i <= 5; ++i) ASSERT_TRUE(client.Get("/missing-" + std::to_string(i) + "?v=1"));
        EXPECT_EQ(server.Requests(), kept.paths);
    }
}

// A port another server listens on is not shared: the second server does not start, every
// connection reaches the first, and once the first has stopped the port is free again, its
// connections' waits notwithstanding.
TEST(DevServerPortTest, APortAnotherServerListensOnFailsTheStartAndStaysTheFirstsAlone) {
    const std::filesystem::path folder = engine::testing::FreshFolder("devserver-port");
    // Each server gets a database file of its own, so a failed start can only come from the port.
    // The 64 kept paths leave room for the 16 requests counted below.
    const auto options = [&](const char* name, int port) {
        devserver::DevServer::Options made{
            engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), port, folder / name, {}};
        made.keptRequests = 64;
        return made;
    };
    // Held by pointer so that it can be destroyed in the middle of the test, while the later
    // server is still to come.
    auto first = std::make_unique<devserver::DevServer>(options("first.sqlite", 0));
    const int port = first->Start();
    ASSERT_GT(port, 0);
    {
        // Asks for the exact port that the first server was given, and is destroyed at the end of
        // this block, before the port is tried again.
        devserver::DevServer second(options("second.sqlite", port));
        EXPECT_EQ(second.Start(), -1);
        httplib::Client client("127.0.0.1", port);
        // Only the arrival of a reply matters here, not its status. Repeating the request 16 times
        // would expose a port shared by both servers, where some connections could land on the
        // second.
        for (int i = 0; i < 16; ++i) ASSERT_TRUE(client.Get("/asked-" + std::to_string(i)));
        EXPECT_EQ(second.Requests().size(), 0u);
    }
    EXPECT_EQ(first->Requests().size(), 16u);

    // No separate stop call is made: destroying the server has to release the port by itself.
    first.reset();
    devserver::DevServer after(options("after.sqlite", port));
    EXPECT_EQ(after.Start(), port) << "a stopped server's port is free";
}

}  // namespace
