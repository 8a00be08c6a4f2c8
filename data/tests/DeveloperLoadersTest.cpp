/*
 * Checks the bundle loading of BingoAssetBundleManager with its user interface replaced by
 * recorders, then two file helpers and the loader component. The fixture points the storage path
 * at the loop-back server and installs hooks that count mask changes, keep dialog texts and store
 * the OK action. Run carries one load to its end and leaves "complete" or "fail" in outcomes_. A
 * test then presses OK itself by calling ok_, which starts the load again.
 */
#include "data/bundles/BingoAssetBundleManager.h"
#include "data/bundles/DirectoryExtension.h"
#include "data/bundles/GameObjectBundleRequestV2.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/StreamExtension.h"
#include "data/bundles/loader.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <fstream>
#include <sstream>

using namespace engine;
using datatest::HttpFixture;

namespace {

class BingoAssetBundleManagerTest : public HttpFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it makes the fresh engine that Initialize and the
        // frames below run on. The hooks are in place before Initialize.
        HttpFixture::SetUp();
        PathSetting::storagePath = server_.base();
        // Showing adds one and hiding takes one away, so 0 after a load means that each show was
        // matched by a hide.
        LobbyAssetBundleManager::setResourceLoadingMask = [this](bool show) { masks_ += show ? 1 : -1; };
        LobbyAssetBundleManager::getString = [](int32_t id) { return "string " + std::to_string(id); };
        // The dialog is never answered here. Keeping the action lets a test change what the server
        // offers before it retries.
        BingoAssetBundleManager::showOkDialog = [this](const std::string& text, std::function<void()> ok) {
            dialogs_.push_back(text);
            ok_ = std::move(ok);
        };
        BingoAssetBundleManager::Initialize();
        Engine::RunFrames(3);
    }
    void TearDown() override {
        SampleBundleManager::Reset();
        // These hooks are static and capture the fixture, so they are cleared before it goes away.
        BingoAssetBundleManager::showOkDialog = nullptr;
        LobbyAssetBundleManager::setResourceLoadingMask = nullptr;
        LobbyAssetBundleManager::getString = nullptr;
        PathSetting::storagePath.clear();
        HttpFixture::TearDown();
    }
    void Run(std::shared_ptr<BundleRequestBaseV2> info, bool force) {
        CoroutineHandle running = CoroutineV2::StartCoroutine(BingoAssetBundleManager::LoadGameAssetBundle(
            std::move(info), [this] { outcomes_.push_back("complete"); }, [this] { outcomes_.push_back("fail"); },
            force, true));
        // Waits for this routine only. A retry started from the dialog runs apart from it, so a
        // test has to wait for the next entry in outcomes_ instead.
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    }
    int masks_ = 0;
    std::vector<std::string> dialogs_;
    std::vector<std::string> outcomes_;
    std::function<void()> ok_;
};

TEST_F(BingoAssetBundleManagerTest, AForcedLoadRetriesFromTheDialogUntilItSucceeds) {
    const std::string prefab = R"({"root": {"name": "Hall"}})";
    auto info = std::make_shared<GameObjectBundleRequestV2>("hall", "Hall");
    // Nothing has been put on the server yet, so the first attempt fails, and the forced load asks
    // with text 1003.
    Run(info, true);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(dialogs_, (std::vector<std::string>{"string 1003"}));
    EXPECT_EQ(masks_, 0);

    server_.Put("StreamingAssets/AssetBundles/hall",
                BundleWriter("hall").AddAsset("Hall", "GameObject", "hall.prefab.json", prefab).Build());
    // The retry keeps the same request and callbacks: outcomes_ goes from "fail" to "fail",
    // "complete", and the asset lands in the info passed to the first attempt.
    ok_();
    ASSERT_TRUE(RunUntil([&] { return outcomes_.size() == 2; }));
    EXPECT_EQ(outcomes_.back(), "complete");
    ASSERT_TRUE(info->Asset);
    EXPECT_EQ(std::static_pointer_cast<GameObject>(info->Asset)->name(), "Hall");
    EXPECT_EQ(masks_, 0);
}

TEST_F(BingoAssetBundleManagerTest, ARequestKindWithoutAnAssetEndsInTheFailureWithTheMaskDown) {
    // The bundle is there and has an entry named "Lobby", so the failure comes from the kind of
    // request and not from a missing file.
    server_.Put("StreamingAssets/AssetBundles/scenes", datatest::TextBundle("scenes", {"Lobby"}));
    auto scene = std::make_shared<SceneBundleRequestV2>("scenes", "Lobby");
    Run(scene, false);
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(masks_, 0);
}

TEST(DeveloperFileUtilitiesTest, FoldersEmptyAndStreamsCopy) {
    const auto root = engine::testing::FreshFolder("dir-ext");
    std::filesystem::create_directories(root / "top" / "a" / "b");
    std::ofstream(root / "top" / "file.txt") << "x";
    std::ofstream(root / "top" / "a" / "b" / "deep.txt") << "y";
    // Empties the folder at any depth, here down to a/b/deep.txt, but leaves the folder itself.
    // DeleteSrcFolder1 below removes that too.
    DirectoryExtension::DeleteFolder((root / "top").string());
    EXPECT_TRUE(std::filesystem::is_directory(root / "top"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "top"));
    // A folder that does not exist is accepted without an exception.
    DirectoryExtension::DeleteFolder((root / "missing").string());
    DirectoryExtension::DeleteSrcFolder1((root / "top").string());
    EXPECT_FALSE(std::filesystem::exists(root / "top"));
    std::filesystem::remove_all(root);

    // Covers an empty stream, a few bytes and a length that a copy in small blocks needs many
    // rounds for.
    for (size_t length : {0u, 5u, 200000u}) {
        SCOPED_TRACE(length);
        std::istringstream in(std::string(length, 'q'));
        std::ostringstream out;
        StreamExtension::CopyTo(in, out);
        EXPECT_EQ(out.str().size(), length);
    }
}

class SampleLoaderTest : public enginetest::EngineFixture {};

TEST_F(SampleLoaderTest, ABundleFileThatDoesNotOpenIsLoggedAndNothingLoads) {
    LogCapture log;
    GameObject* holder = GameObject::Create("loader");
    // The object stays inactive until path is set, because activating it is what starts the load.
    // The warning is expected straight after SetActive(true), with no frame run.
    holder->SetActive(false);
    holder->AddComponent<loader>()->path = "/nonexistent/bundle";
    holder->SetActive(true);
    EXPECT_TRUE(log.Contains("Failed to load AssetBundle!", LogLevel::Warning));
    EXPECT_EQ(holder->GetComponent<loader>()->ChangeNumber(7), 7);
}

}  // namespace
