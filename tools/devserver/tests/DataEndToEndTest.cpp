/*
 * Loads the game's data over real HTTP from an in-process server and checks each stage of it:
 * settings and tables, the bundle manifest, the lobby bundles, then the slot and bingo lists. The
 * stages run in that order because each reads what an earlier one left in process-wide objects.
 * The fixture points those objects at the server and a fresh cache folder before the test and
 * clears them afterwards. The server's request log shows whether a bundle was transferred or came
 * from the cache.
 */
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/EngineTestSupport.h"
#include "tools/devserver/DevServer.h"

#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/LobbyShellHooks.h"
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SlotGameConfig.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/LoaderManager.h"
#include "data/tables/TableConfig.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace {

// The whole data layer against the devserver, bound as the lobby shell binds it: the loader
// manager behind every storage load, the books behind the common resources and their strings.
class DataEndToEndTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        // Started before anything else: the port is chosen at start (the options ask for port 0),
        // and the addresses below are built from BaseUrl().
        ASSERT_GT(server_.Start(), 0);
        EngineFixture::SetUp();
        // Each frame waits a little on the HTTP pump, so that the frame limit in Run is not used
        // up before real transfers can arrive.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        folder_ = engine::testing::FreshFolder("data-end-to-end");
        // An empty cache makes the first load of a bundle a transfer; a bundle kept from an
        // earlier run would leave the hit counts below at 0 instead of 1.
        engine::BundleCache::SetRoot(folder_ / "bundle-cache");
        // The hook holds this fixture's pointer, so TearDown has to replace the hooks before the
        // fixture is destroyed.
        LobbyShellHooks::Instance().storagePath = [this] { return server_.BaseUrl(); };
        PathSetting::storagePath = server_.BaseUrl();
        PathSetting::bingoGameBundlePath = server_.BaseUrl() + "bingogames/";
        PathSetting::streamingAssetsPath =
            "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();  // the packaged bundles
        CSSettingsV3::Reset();
        GameSettings::Reset();
        TableConfig::SetInstance(nullptr);
        LoaderManager::BindDataLoader();
        CommonSourceManager::BindBooks();
        LobbyAssetBundleManager::BindStrings();
    }
    void TearDown() override {
        // The engine goes down first and the server near the end, so that work still running in
        // the engine finds its hooks and its server in place.
        EngineFixture::TearDown();
        *CommonSourceManager::Instance() = CommonSourceManager();
        CommonSourceManager::tables = {};
        LobbyAssetBundleManager::getString = nullptr;
        LobbyAssetBundleManager::Instance()->AssetBundleDatas.clear();
        DataLoader::AddLoadRequest = nullptr;
        CSSettingsV3::Reset();
        GameSettings::Reset();
        LobbyShellHooks::Instance() = {};
        PathSetting::storagePath.clear();
        PathSetting::bingoGameBundlePath.clear();
        PathSetting::streamingAssetsPath.clear();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::BundleCache::SetRoot({});
        server_.Stop();
        std::filesystem::remove_all(folder_);
    }
    // Runs one routine to its end.
    static void Run(engine::Coroutine routine) {
        engine::CoroutineHandle running = CoroutineV2::StartCoroutine(std::move(routine));
        // A timeout fails the test but returns only from Run, so the caller carries on with its
        // next line.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return !running.IsRunning(); }, engine::RunLimit::Frames(400)));
    }
    // Counts exact matches in the request log. The path is given without its leading slash, and
    // the log holds paths without their query, so "?v=" variants of one file count together.
    int Hits(const std::string& path) const {
        const auto requests = server_.Requests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), "/" + path));
    }

    static devserver::DevServer::Options ServerOptions() {
        devserver::DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, {}, {}};
        // The log drops its oldest paths beyond this number, so it must exceed the requests of a
        // whole test or Hits would count too few.
        options.keptRequests = 4096;
        return options;
    }

    devserver::DevServer server_{ServerOptions()};
    std::filesystem::path folder_;
};

TEST_F(DataEndToEndTest, TablesManifestLobbyBundlesAndGameConfigsLoadThroughTheDataLayer) {
    int fails = 0;
    auto fail = [&] { ++fails; };
    // The routine reads its captures through this temporary closure, which lives until the end of
    // the full statement; Run drives the routine inside that statement.
    Run([&]() -> engine::Coroutine {
        co_yield GameSettings::Load("gamesettings.txt", fail);
        co_yield TableManager::LoadTables(fail)->Start(nullptr);
    }());
    ASSERT_EQ(fails, 0);
    ASSERT_TRUE(TableManager::IsLoaded());
    EXPECT_EQ(LobbyAssetBundleManager::getString(1003), "Resources failed to download. Please log in again.");

    // The manifest, asked for with its doubled "?v=" query.
    LobbyAssetBundleManager* lobby = LobbyAssetBundleManager::Instance();
    Run(lobby->Initialize(fail));
    ASSERT_EQ(fails, 0);
    EXPECT_TRUE(lobby->AssetBundleDatas.contains("avataricon/prefabs/avataricon"));
    EXPECT_EQ(Hits("StreamingAssets/AssetBundles/Android/config.json"), 1);

    // The lobby bundles, named from the books.
    CommonSourceManager* common = CommonSourceManager::Instance();
    common->Initialize(fail);
    // Each routine is moved out and run to its end before the next one starts, so the container
    // holds only spent routines afterwards.
    for (engine::Coroutine& routine : common->LoadCommonResourceItems()) Run(std::move(routine));
    EXPECT_EQ(fails, 0);
    const std::string avatars = "StreamingAssets/AssetBundles/Android/avataricon/prefabs/avataricon";
    EXPECT_EQ(Hits(avatars), 1);
    // One entry more than the avatar book has rows: a book of 8 rows needs 9 entries.
    ASSERT_EQ(common->AvatarIcon->SourceIcon.size(), static_cast<size_t>(CSSettingsV3::Avatar()->Count()) + 1);
    EXPECT_TRUE(common->AvatarIcon->GetSprite(1));
    ASSERT_TRUE(common->GameSmallIcon->GetGameSmallIconSprite(5));
    EXPECT_EQ(common->GameSmallIcon->GetGameSmallIconSprite(5)->name, "5");

    // Loaded again after an unload: from the cache by hash, with no transfer.
    lobby->UnLoadAssets(PathSetting::Web() + "avataricon/prefabs/avataricon");
    // A new object starts without sprites, so the sprite checked below must come from this second
    // load and not from the one common already holds.
    auto again = std::make_unique<AvatarIconSetting>(CSSettingsV3::Avatar()->Count());
    again->LoadFailCallBack = fail;
    Run(again->LoadBundle());
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(again->GetSprite(1));
    EXPECT_EQ(Hits(avatars), 1);

    // The game lists: every slot id and bingo name is a game of the game book.
    Run(SlotGameConfig::LoadSetting(fail));
    Run(BingoGameConfig::LoadSetting(fail));
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(SlotGameConfig::IsLoaded && BingoGameConfig::IsLoaded);
    std::set<std::string> slots, bingos;
    for (const auto& row : CSSettingsV3::Game()->GameId()->Rows()) {
        std::string name = row->Name;
        // Bundle keys are lower case while the book's names are not: "Quenmoor" becomes
        // "quenmoor". The unsigned char parameter matters because tolower is undefined for
        // negative char values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (row->Gametype == 2) slots.insert(std::to_string(row->Id));
        if (row->Gametype == 1) bingos.insert(name);
    }
    // Shows that the slot list has added its games to the lobby's table, so the loop below has at
    // least one game key to check.
    EXPECT_TRUE(lobby->AssetBundleDatas.contains("200001"));
    EXPECT_EQ(BingoGameConfig::GetBundleName("Quenmoor"), "quenmoor");
    // Checks one direction only: a key without a slash must belong to a game of the book, but a
    // game in the book that has no bundle goes unnoticed here.
    for (const auto& [key, date] : lobby->AssetBundleDatas) {
        if (key.find('/') != std::string::npos) continue;  // a lobby bundle of the manifest
        EXPECT_TRUE(slots.contains(key) || bingos.contains(key)) << key;
    }
}

}  // namespace
