/*
 * Tests asset collections and plain downloads against the fixture's HTTP server. A test puts files
 * on the server, asks a manager for a collection or download, starts the request as a coroutine
 * and runs the loop until it is done. Results, error texts and the addresses the server saw are
 * then compared.
 */
#include "data/assets/AssetMgr.h"
#include "data/assets/WWWMgr.h"
#include "data/tests/DownloadTestSupport.h"

using namespace engine;
using datatest::HttpFixture;

namespace {

class AssetMgrTest : public HttpFixture {
protected:
    // The managers are initialized once the base fixture is up. TearDown goes in reverse,
    // initializing them again before the base fixture is taken down.
    void SetUp() override {
        HttpFixture::SetUp();
        WWWMgr::Init();
        AssetMgr::Init();
    }
    void TearDown() override {
        AssetMgr::Init();
        WWWMgr::Init();
        HttpFixture::TearDown();
    }
    // Only starts the request's routine; the caller must follow with RunUntil before reading
    // results.
    static void Wait(const std::shared_ptr<AssetRequest>& request) {
        CoroutineV2::StartCoroutine(std::static_pointer_cast<IEnumerator>(request));
    }
};

TEST_F(AssetMgrTest, OneCollectionPerAddressAndVersionServesItsObjectsFromOneDownload) {
    server_.Put("ui/coins.android.vexpak", datatest::TextBundle("coins", {"gold", "gem"}));
    const std::string path = server_.base() + "ui/coins";
    auto coins = AssetMgr::LoadAssetBundle(path);  // no version table: version -1
    // Leaving the version out and passing -1 name the same collection, while version 2 gets its
    // own.
    EXPECT_EQ(AssetMgr::LoadAssetBundle(path, -1), coins);
    EXPECT_NE(AssetMgr::LoadAssetBundle(path, 2), coins);

    auto gold = coins->GetAssetAsync<TextAsset>("gold");
    auto gem = coins->GetAssetAsync<TextAsset>("gem");
    // Both requests are started before the loop runs, so the single hit checked below shows that
    // they share one download.
    Wait(gold);
    Wait(gem);
    ASSERT_TRUE(RunUntil([&] { return gold->isDone() && gem->isDone(); }));
    ASSERT_TRUE(gold->hasAsset());
    EXPECT_EQ(gold->asset<TextAsset>()->text(), "text of gold");
    EXPECT_EQ(gem->asset<TextAsset>()->text(), "text of gem");
    EXPECT_EQ(server_.Hits("ui/coins.android.vexpak"), 1);
    // The collection adds the platform suffix to the path and the version as a query: "ui/coins"
    // becomes "ui/coins.android.vexpak?v=-1".
    EXPECT_EQ(server_.Queries().front(), "/ui/coins.android.vexpak?v=-1");

    auto again = coins->GetAssetAsync<TextAsset>("gold");
    // An object already loaded is done at once, without starting the request, and is the same
    // instance.
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(again->asset<TextAsset>(), gold->asset<TextAsset>());

    auto missing = coins->GetAssetAsync<TextAsset>("ruby");
    // The bundle is loaded but has no "ruby"; the request learns that only when it runs. Its error
    // names the type, the object and the address as asked, without the suffix.
    EXPECT_FALSE(missing->isDone());
    Wait(missing);
    ASSERT_TRUE(RunUntil([&] { return missing->isDone(); }));
    EXPECT_EQ(missing->error(), "載入AssetBundle資源失敗: (TextAsset)ruby@" + path);

    // Disposed, the request and the collection say so.
    gold->Dispose();
    EXPECT_EQ(gold->error(), "物件已呼叫Dispose()銷燬");
    coins->Dispose();
    EXPECT_EQ(coins->error(), "已呼叫Dispose()銷燬");
}

// Nothing is put on the server for this address, so the download fails. The first request has to
// wait for that result; a later one on the same collection is done as soon as it is made.
TEST_F(AssetMgrTest, ABundleThatCannotBeHadFailsItsRequestsAndLaterOnesAtOnce) {
    const std::string path = server_.base() + "ui/none";
    auto none = AssetMgr::LoadAssetBundle(path);
    auto icon = none->GetAssetAsync<TextAsset>("icon");
    Wait(icon);
    ASSERT_TRUE(RunUntil([&] { return icon->isDone(); }));
    // The collection carries a general load error, while each request's error names the object it
    // wanted.
    EXPECT_EQ(none->error(), "載入失敗");
    EXPECT_FALSE(icon->hasAsset());
    auto later = none->GetAssetAsync<TextAsset>("icon");
    EXPECT_TRUE(later->isDone());
    EXPECT_EQ(later->error(), "載入AssetBundle資源失敗: (TextAsset)icon@" + path);
    EXPECT_EQ(WWWMgr::runningCount(), 0u);  // no prompt answered: the download gave its slot back
}

// Addresses authored without a host (a scene's bundle address, the version table) are files of the
// storage server; the collection keeps the address as it was asked for.
TEST_F(AssetMgrTest, ARelativeAddressIsFetchedFromTheStorageServer) {
    server_.Put("ui/coins.android.vexpak", datatest::TextBundle("coins", {"gold"}));
    auto coins = AssetMgr::LoadAssetBundle("ui/coins");
    EXPECT_EQ(coins->url(), "ui/coins");
    std::shared_ptr<TextAsset> gold;
    EXPECT_FALSE(coins->TryGetAsset("gold", gold));  // nothing loaded yet
    auto request = coins->GetAssetAsync<TextAsset>("gold");
    Wait(request);
    ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), std::nullopt);
    EXPECT_EQ(server_.Queries().front(), "/ui/coins.android.vexpak?v=-1");
    // TryGetAsset starts no load: it failed above and succeeds now that the request has brought
    // the object in.
    ASSERT_TRUE(coins->TryGetAsset("gold", gold));
    EXPECT_EQ(gold, request->asset<TextAsset>());
    EXPECT_FALSE(coins->TryGetAsset("gem", gold));
    // gold held an object before the failed lookup, so this shows that a miss also clears the
    // output.
    EXPECT_FALSE(gold);
}

// A download's results before its transfer starts and after it is released read as defaults.
TEST_F(AssetMgrTest, ADownloadWithoutATransferGivesDefaultResults) {
    server_.Put("ui/note.txt", "hello");
    // Used for both states, before the start and after Dispose, so the two must read alike.
    auto expectDefaults = [](const IWWW& download) {
        EXPECT_FALSE(download.assetBundle());
        EXPECT_TRUE(download.bytes().empty());
        EXPECT_EQ(download.bytesDownloaded(), 0);
        EXPECT_TRUE(download.responseHeaders().empty());
        EXPECT_EQ(download.size(), 0);
        EXPECT_EQ(download.text(), "");
    };
    std::shared_ptr<IWWW> note = WWWMgr::LoadFromUrl("ui/note.txt");
    expectDefaults(*note);
    CoroutineV2::StartCoroutine(std::static_pointer_cast<IEnumerator>(note));
    ASSERT_TRUE(RunUntil([&] { return note->isDone(); }));
    EXPECT_EQ(note->text(), "hello");
    // The size is the body's length in bytes: "hello" gives 5.
    EXPECT_EQ(note->size(), 5);
    note->Dispose();
    expectDefaults(*note);
}

}  // namespace
