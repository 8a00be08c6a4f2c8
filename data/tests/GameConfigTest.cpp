/*
 * Serves small JSON lists from a local HTTP server and runs the config loaders against them as
 * coroutines, frame by frame, until they end. What a loader did is then read from its static
 * flags, from the version table in LobbyAssetBundleManager that the slot and bingo loaders share,
 * and from the requests the server saw. The fixture aims the storage paths at the server before a
 * test body runs. The manifest test goes through GameAssetbundleManager instead, which keeps a
 * table of its own.
 */
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/GameAssetbundleManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SlotGameConfig.h"
#include "data/tests/DownloadTestSupport.h"

using namespace engine;
using datatest::HttpFixture;

namespace {

constexpr const char* kHash = "0123456789abcdef0123456789abcdef";

class GameConfigTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        PathSetting::storagePath = server_.base();
        PathSetting::bingoGameBundlePath = server_.base() + "bingo/";
        // The flags are static and outlive a test, so a load that succeeded earlier would
        // otherwise leave them set for the next one.
        SlotGameConfig::IsLoaded = SlotGameConfig::SingleLoaderWaitingFlag = false;
        BingoGameConfig::IsLoaded = BingoGameConfig::SingleLoaderWaitingFlag = false;
    }
    void TearDown() override {
        PathSetting::storagePath.clear();
        PathSetting::bingoGameBundlePath.clear();
        HttpFixture::TearDown();
    }
    // Runs a config routine to its end; true when it did not call its failure.
    bool Run(Coroutine routine, bool* failed) {
        CoroutineHandle running = CoroutineV2::StartCoroutine(std::move(routine));
        EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        // The caller's failure callback writes to this same flag, so it is read after the routine
        // has stopped.
        return !*failed;
    }
    const std::map<std::string, AssetBundleDate>& Table() {
        return LobbyAssetBundleManager::Instance()->AssetBundleDatas;
    }
};

TEST_F(GameConfigTest, BothGameListsFillTheLobbyVersionTable) {
    server_.Put("slotgames/Android/slotgameconfig.txt", std::string(R"({"1001": {"hash": ")") + kHash +
                                                            R"(", "crc": 42}, "1002": {"hash": ")" + kHash + R"("}})");
    server_.Put("bingo/Android/bingogameconfig.txt",
                std::string(R"({"quenmoor": {"hash": ")") + kHash + R"(", "crc": 7}})");
    bool failed = false;
    EXPECT_TRUE(Run(SlotGameConfig::LoadSetting([&] { failed = true; }), &failed));
    EXPECT_TRUE(Run(BingoGameConfig::LoadSetting([&] { failed = true; }), &failed));
    EXPECT_TRUE(SlotGameConfig::IsLoaded && BingoGameConfig::IsLoaded && BingoGameConfig::SingleLoaderWaitingFlag);
    EXPECT_EQ(Table().at("1001").Crc, 42u);
    // The entry for 1002 has no "crc", which is accepted and read as 0; a missing "hash", by
    // contrast, fails the whole list.
    EXPECT_EQ(Table().at("1002").Crc, 0u);
    EXPECT_EQ(Table().at("quenmoor").Hash.ToString(), kHash);
    EXPECT_EQ(SlotGameConfig::GetBundleName(1001, 1), "1001");
    // 1001 is in the table, yet the coming-soon state yields no name; 1003 yields none because it
    // has no entry.
    EXPECT_FALSE(SlotGameConfig::GetBundleName(1001, SlotGameConfig::kComingSoon));
    EXPECT_FALSE(SlotGameConfig::GetBundleName(1003, 1));
    EXPECT_EQ(BingoGameConfig::GetBundleName("Quenmoor"), "quenmoor");
    // One cache query, the loader's: "slotgameconfig.txt?v=N", never "?v=N?v=N".
    const std::string slotQuery = server_.Queries().at(0);
    EXPECT_EQ(slotQuery.rfind("/slotgames/Android/slotgameconfig.txt?v=", 0), 0u) << slotQuery;
    // First and last '?' at the same position means there is exactly one; the check above has
    // already shown that there is at least one.
    EXPECT_EQ(slotQuery.find('?'), slotQuery.rfind('?')) << slotQuery;
    EXPECT_EQ(server_.Queries().at(1), "/bingo/Android/bingogameconfig.txt");
}

TEST_F(GameConfigTest, AMissingOrBrokenListFailsTheStartUpAndTheSlotFlagStillOpens) {
    for (const char* body : {"", "not json", R"({"1001": {"crc": 1}})", R"({"1001": {"hash": "12"}})"}) {
        SCOPED_TRACE(body);
        // The empty body stands for a missing file and is not put on the server. It has to come
        // first, because later passes leave a file at this path.
        if (*body) server_.Put("slotgames/Android/slotgameconfig.txt", body);
        bool failed = false;
        EXPECT_FALSE(Run(SlotGameConfig::LoadSetting([&] { failed = true; }), &failed));
        EXPECT_FALSE(SlotGameConfig::IsLoaded);
        EXPECT_TRUE(SlotGameConfig::SingleLoaderWaitingFlag);
        failed = false;
        // No bingo list is served in this test, so this load meets a missing file in each pass.
        // Unlike the slot flag, its waiting flag stays closed after a failure.
        EXPECT_FALSE(Run(BingoGameConfig::LoadSetting([&] { failed = true; }), &failed));
        EXPECT_FALSE(BingoGameConfig::SingleLoaderWaitingFlag);
    }
    EXPECT_FALSE(Table().contains("1001"));
}

TEST_F(GameConfigTest, TheGameManagerReadsItsOwnManifestOnce) {
    server_.Put("StreamingAssets/AssetBundles/Android/config.json",
                std::string(R"({"AssetBundles": [{"Name": "bingogamehelp/quenmoor/prefabs/eng", "Hash": ")") + kHash +
                    R"("}]})");
    Application::SetPlatform(RuntimePlatform::Android);
    GameAssetbundleManager* manager = GameAssetbundleManager::Instance();
    // The second pass must end without another transfer; the hit count of 1 below proves it.
    for (int i = 0; i < 2; ++i) {
        CoroutineHandle running = CoroutineV2::StartCoroutine(manager->Initialize());
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    }
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_TRUE(manager->AssetBundleDatas.contains("bingogamehelp/quenmoor/prefabs/eng"));
    EXPECT_FALSE(LobbyAssetBundleManager::Instance()->AssetBundleDatas.contains("bingogamehelp/quenmoor/prefabs/eng"));
    EXPECT_EQ(server_.Hits("StreamingAssets/AssetBundles/Android/config.json"), 1);
}

}  // namespace
