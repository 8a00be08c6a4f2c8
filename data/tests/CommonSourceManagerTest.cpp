/*
 * Runs the loading of shared lobby resources against a local HTTP server and a packaged folder on
 * disk. The fixture points PathSetting at both and replaces the table lookups of
 * CommonSourceManager with small functions, so a test decides which ids, theme and stored record
 * the manager sees. The tests then start the manager's coroutines, wait for them to end and check
 * sprites, request counts and failures. Manager, tables and paths are shared by the process and
 * are put back after each test.
 */
#include "data/bundles/CommonSourceManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/VariantsBundleTempData.h"
#include "data/tests/DownloadTestSupport.h"

#include <fstream>

using namespace engine;
using datatest::HttpFixture;
using datatest::kPng;

namespace {

constexpr const char* kHash = "0123456789abcdef0123456789abcdef";

// Every sprite has the same picture, so the tests tell them apart by name only.
std::vector<uint8_t> Sprites(const std::vector<std::string>& names) {
    BundleWriter writer("sprites");
    for (const std::string& name : names) writer.AddAsset(name, "Sprite", name + ".sprite.png", kPng);
    return writer.Build();
}

class CommonSourceManagerTest : public HttpFixture {
protected:
    // Paths and tables have to be set before Initialize, and the manager is overwritten with a new
    // value first so that nothing loaded by an earlier test remains.
    void SetUp() override {
        HttpFixture::SetUp();
        PathSetting::storagePath = server_.base();
        PathSetting::streamingAssetsPath = "file://" + (folder_ / "packaged").string();
        // The functions are matched by position: the avatar count, the item ids, the game ids, the
        // same game ids as text, the theme, then reading and writing the login record.
        CommonSourceManager::tables = CommonSourceTables{
            [] { return 5; },
            [] {
                return std::vector<int32_t>{1, 2, 70000};
            },
            [] {
                return std::vector<int32_t>{1001, 1002};
            },
            [] { return std::string("[1001, 1002]"); },
            [this] { return theme_; },
            [this] { return record_; },
            [this](const std::string& record) { record_ = record; },
        };
        manager_ = CommonSourceManager::Instance();
        *manager_ = CommonSourceManager();
        // Failures are only counted, so a test can expect none or some.
        manager_->Initialize([this] { ++failures_; });
    }
    // The table functions hold a pointer to this fixture, so they must be gone before it is
    // destroyed.
    void TearDown() override {
        CommonSourceManager::tables = {};
        *manager_ = CommonSourceManager();
        PathSetting::storagePath.clear();
        PathSetting::streamingAssetsPath.clear();
        HttpFixture::TearDown();
    }
    // Writes below the folder that streamingAssetsPath names, for bundles that come with the app
    // and not from the server.
    void Package(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const auto file = folder_ / "packaged" / "AssetBundles" / "Android" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Gives the path relative to the server's base, as Put and Hits take it; PathSetting::Web() is
    // used where the full address is needed.
    static std::string Web(const std::string& relative) { return "StreamingAssets/AssetBundles/Android/" + relative; }
    // Runs the routines strictly one after the other: the next starts only when the one before has
    // ended, so a later routine can rely on what an earlier one stored.
    void RunAll(std::vector<Coroutine> routines) {
        for (Coroutine& routine : routines) {
            CoroutineHandle running = CoroutineV2::StartCoroutine(std::move(routine));
            ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        }
    }

    CommonSourceManager* manager_ = nullptr;
    // Read at each call of the table function, so a test can change the theme after SetUp.
    std::string theme_ = "normal";
    // Takes the place of the stored login record; the manager writes it and reads it back through
    // the table functions.
    std::string record_;
    int failures_ = 0;
};

TEST_F(CommonSourceManagerTest, IconSetsTakeTheirNamesFromTheBooksAndShareOneDownloadPerBundle) {
    server_.Put(Web("avataricon/prefabs/avataricon"), Sprites({"1", "2", "3", "4", "5"}));
    // Holds 1001 only, although the tables also name 1002; the missing sprite is checked below.
    server_.Put(Web("gamesmallicon/prefabs/gamesmallicon"), Sprites({"1001"}));
    // Game icons come in one bundle per game id, unlike the sets above that share one bundle.
    for (const std::string id : {"1001", "1002"}) {
        const std::string prefab = R"({"root": {"name": "Icon)" + id + R"("}})";
        server_.Put(Web("gameicon/prefabs/" + id),
                    BundleWriter(id).AddAsset(id, "GameObject", id + ".prefab.json", prefab).Build());
    }
    // The third item id wraps: 70000 - 65536 = 4464, hence "item4464".
    Package("commonresource/items", Sprites({"item1", "item2", "item4464"}));  // 70000 read as 16 bits
    RunAll(manager_->LoadCommonResourceItems());

    // Five avatars make six entries, because index 0 repeats sprite "1" and the others follow from
    // index 1.
    ASSERT_EQ(manager_->AvatarIcon->SourceIcon.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(manager_->AvatarIcon->GetSprite(i));
        EXPECT_EQ(manager_->AvatarIcon->GetSprite(i)->name, i == 0 ? "1" : std::to_string(i));
    }
    // Six entries were filled from a single request.
    EXPECT_EQ(server_.Hits(Web("avataricon/prefabs/avataricon")), 1);
    ASSERT_TRUE(manager_->ResourceItems->GetSprite(2));
    EXPECT_EQ(manager_->ResourceItems->GetSprite(2)->name, "item4464");
    // Small icons are asked for by game id, not by position as the avatars and items are.
    EXPECT_EQ(manager_->GameSmallIcon->GetGameSmallIconSprite(1001)->name, "1001");
    // A game without its sprite still gets a sprite object, only one without a texture, so callers
    // need no null check here.
    auto missing = manager_->GameSmallIcon->GetGameSmallIconSprite(1002);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->texture);
    ASSERT_TRUE(manager_->GameIcon->GetGameObject(1));
    // Index 1 is the second id of the table, 1002.
    EXPECT_EQ(manager_->GameIcon->GetGameObject(1)->name(), "Icon1002");
    EXPECT_EQ(failures_, 0);

    // A missing bundle ends in the start-up's failure.
    auto lost = std::make_unique<AvatarIconSetting>(1);
    lost->LoadFailCallBack = [this] { ++failures_; };
    // An empty body takes the place of the good bundle.
    server_.Put(Web("avataricon/prefabs/avataricon"), std::string());
    // Lets go of the bundle loaded above, which could otherwise answer the new request without the
    // server.
    LobbyAssetBundleManager::Instance()->UnLoadAssets(PathSetting::Web() + "avataricon/prefabs/avataricon");
    std::vector<Coroutine> again;
    again.push_back(lost->LoadBundle());
    RunAll(std::move(again));
    // Asks for at least one failure and leaves open how often it is reported.
    EXPECT_GE(failures_, 1);
    EXPECT_FALSE(lost->GetSprite(0));
}

TEST_F(CommonSourceManagerTest, TheLoginThemeIsRememberedCachedAndShownAtTheNextStart) {
    theme_ = "gold";
    server_.Put(Web("variantscommonresource/login_gold"),
                BundleWriter("login_gold")
                    .AddAsset("BG_Loading", "Sprite", "bg.sprite.png", kPng)
                    .AddAsset("Icon_Logo", "Sprite", "logo.sprite.png", kPng)
                    .AddAsset("gamehallbgm", "AudioClip", "bgm.clip.json", std::string(R"({"length": 3})"))
                    .Build());
    // The manager takes the hash for its record from this entry, so kHash must turn up in the
    // record below.
    LobbyAssetBundleManager::Instance()->AssetBundleDatas.insert_or_assign("variantscommonresource/login_gold",
                                                                           AssetBundleDate(kHash, 0));
    std::vector<Coroutine> login;
    login.push_back(manager_->LoadLoginVariantsResource([this] { ++failures_; }));
    RunAll(std::move(login));
    const auto record = VariantsBundleTempData::FromJson(record_);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->LobbyTheme, "gold");
    EXPECT_EQ(record->AbsolutePath, PathSetting::Web() + "variantscommonresource/login_gold");
    EXPECT_EQ(record->hash, kHash);
    // The theme may be ready only after the routine has ended, so frames keep running until it
    // appears.
    ASSERT_TRUE(RunUntil([&] { return manager_->LoginThemeRes != nullptr; }));
    EXPECT_EQ(manager_->StyleBg->name, "BG_Loading");
    EXPECT_TRUE(manager_->StyleLogo);
    EXPECT_TRUE(manager_->HallSound);
    EXPECT_EQ(server_.Hits(Web("variantscommonresource/login_gold")), 1);  // the theme came from the cache

    // Back to the default theme: an empty record, after which nothing dresses the login screen.
    theme_ = "normal";
    // Cleared by hand, so that finding it still null at the end shows that LoadLoginTheme brought
    // nothing.
    manager_->LoginThemeRes = nullptr;
    std::vector<Coroutine> normal;
    // The order matters: this routine empties the record that LoadLoginTheme reads next. The other
    // way round the gold theme would be found again.
    normal.push_back(manager_->LoadLoginVariantsResource(nullptr));
    normal.push_back(manager_->LoadLoginTheme());
    RunAll(std::move(normal));
    // The record is still valid JSON and can be parsed; only its path is empty.
    EXPECT_EQ(VariantsBundleTempData::FromJson(record_)->AbsolutePath, "");
    EXPECT_FALSE(manager_->LoginThemeRes);
    EXPECT_EQ(failures_, 0);
}

}  // namespace
