/*
 * Packs small bundles, loads them back through AssetBundle and checks lookup, typing, sharing,
 * error texts and the limits on damaged or oversized entries. The inputs come from BundleWriter or
 * from zip files written with libzip, some of which are then patched byte by byte to lie about a
 * size or break a checksum. A second group drives BundleCache, which stores downloads by URL path
 * and hash and evicts by size. The cache root, the cache bound and the entry bound are static, so
 * tests that change them set them back at their end.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleWriter.h"
#include "engine/device/Application.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;
using engine::testing::FreshFolder;

namespace {

// For each asset the arguments are the name it is looked up by, its type and the archive entry
// that holds it. Name and entry differ on purpose, so a test can tell which of them the bundle
// reports. The table is JSON but is declared, and therefore loaded, as a TextAsset.
std::vector<uint8_t> SampleBundle() {
    return BundleWriter("lobby")
        .AddAsset("assets/texts/Greeting.txt", "TextAsset", "texts/greeting.txt", std::string("hello"))
        .AddAsset("assets/data/table.json", "TextAsset", "data/table.json", std::string("{\"a\":1}"))
        .AddScene("assets/scenes/Lobby.unity", "scenes/lobby.scene.json", "{\"objects\":[]}")
        .Build();
}

// A type that no asset here is declared as, used to ask for an existing asset under the wrong
// type.
struct OtherAsset {};

std::vector<uint8_t> ZipWithoutIndex() {
    fs::path path = FreshFolder("bundle") / "plain.zip";
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    static const char text[] = "a";
    // libzip reads the buffer when the archive is closed, not here, so the text must still exist
    // then. The final 0 of the source tells libzip not to free it.
    zip_file_add(zip, "a.txt", zip_source_buffer(zip, text, 1, 0), 0);
    zip_close(zip);
    // The archive reaches the disk in zip_close, so the file can be read only after that call.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An archive whose entries are stored, not deflated, so that a test can find and change their bytes.
std::vector<uint8_t> StoredZip(const std::vector<std::pair<std::string, std::string>>& files) {
    fs::path path = FreshFolder("bundle") / "stored.zip";
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, text] : files) {
        // The sources point straight into the strings of files, which the caller keeps alive past
        // zip_close. The returned index is needed to set the compression of this same entry.
        zip_int64_t index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the value low byte first, as zip headers store numbers: 0xF0000000 becomes 00 00 00 F0.
// Access goes through at(), so a wrong offset throws instead of writing past the end.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

// The reverse of Put32: it starts at the highest byte and shifts, so 00 00 00 F0 reads back as
// 0xF0000000.
uint32_t Get32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
    return value;
}

// Rewrites the uncompressed size that both the central directory and the local header give for `entry`.
std::vector<uint8_t> DeclareSize(std::vector<uint8_t> bytes, const std::string& entry, uint32_t size) {
    size_t at = 0;
    // A central directory header has 46 fixed bytes before its name. The bound keeps the fixed
    // fields read below inside the archive.
    while (at + 46 <= bytes.size()) {
        if (Get32(bytes, at) == 0x02014b50) {
            // The name length is a 16-bit field at offset 28, low byte first, and the name follows
            // directly after the fixed part.
            size_t nameLength = bytes[at + 28] | (bytes[at + 29] << 8);
            std::string name(bytes.begin() + at + 46, bytes.begin() + at + 46 + nameLength);
            if (name == entry) {
                // The uncompressed size is at offset 24 of the central header and at 22 of the
                // local one. Offset 42 gives the position of the local header, counted from the
                // start of the archive. Both copies are changed so that they agree and the archive
                // differs only in the size it claims.
                Put32(bytes, at + 24, size);
                Put32(bytes, Get32(bytes, at + 42) + 22, size);
                return bytes;
            }
        }
        // Moves on by one byte, both when there is no signature here and when the header belongs
        // to another entry.
        ++at;
    }
    ADD_FAILURE() << entry << " is not in the archive";
    return bytes;
}

// The archive with one byte of its stored content changed.
std::vector<uint8_t> Flip(std::vector<uint8_t> bytes, const std::string& stored) {
    // Works only on stored entries, since deflated text would not be found. The first match is
    // changed in its first byte: "payload" becomes "qayload" and lobby becomes "mobby". The index
    // therefore stays valid JSON, and only the recorded CRC gives the change away.
    auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
    EXPECT_NE(at, bytes.end()) << stored;
    if (at != bytes.end()) *at ^= 0x01;
    return bytes;
}

// The entries named here must match the file names given to StoredZip, or loading fails for a
// different reason than the one under test.
const std::string kTextIndex = R"({"name":"lobby","assets":[{"name":"big","type":"TextAsset","entry":"big.txt"},)"
                               R"({"name":"small","type":"TextAsset","entry":"small.txt"}]})";

}  // namespace

TEST(AssetBundleFile, PackAndLoadRoundTrip) {
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    EXPECT_EQ(bundle->name(), "lobby");
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"assets/texts/Greeting.txt", "assets/data/table.json"}));
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"assets/scenes/Lobby.unity"}));

    // The letter case differs from the packed name in two places, so lookup by full name ignores
    // case. The short form below is the last part of the path without its ending.
    auto byFullName = bundle->LoadAsset<TextAsset>("Assets/Texts/greeting.txt");
    auto byShortName = bundle->LoadAsset<TextAsset>("greeting");
    ASSERT_TRUE(byFullName);
    EXPECT_EQ(byFullName->text(), "hello");
    EXPECT_EQ(byFullName, byShortName) << "an asset is loaded once and shared";
    EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 2u);
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("missing"));
    EXPECT_FALSE(bundle->LoadAsset<OtherAsset>("greeting")) << "wrong type gives nothing";

    // A scene is found by its short name too, and comes back as raw bytes and not as an asset.
    auto scene = bundle->ReadScene("Lobby");
    ASSERT_TRUE(scene);
    EXPECT_EQ(std::string(scene->begin(), scene->end()), "{\"objects\":[]}");

    // A weak pointer watches the asset without keeping it alive. The test's two strong pointers
    // are dropped first, so that a reference held by the bundle is what the unload has to release.
    std::weak_ptr<TextAsset> weak = byFullName;
    byFullName.reset();
    byShortName.reset();
    bundle->Unload(true);
    EXPECT_TRUE(weak.expired()) << "unloading with objects lets go of them";
    EXPECT_FALSE(bundle->isLoaded());
    // After the unload the bundle object can still be asked; it answers with empty results and
    // does not throw.
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("greeting"));
}

TEST(AssetBundleFile, MalformedBundlesNameTheFileAndThePlace) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Packs a folder with the given index and one real file, a.txt. The packing happens outside
    // the try block below, so the writer has to accept a faulty index and the error has to come
    // from loading.
    auto withIndex = [](const std::string& index) {
        fs::path folder = FreshFolder("bundle");
        std::ofstream(folder / "index.json") << index;
        std::ofstream(folder / "a.txt") << "a";
        return BundleWriter::FromFolder(folder).Build();
    };
    // The third column is the part of the message that tells the place. Each faulty index has one
    // fault: the asset without a type points at an existing a.txt, while the row after it has a
    // type but names b.txt, which was not packed.
    const std::vector<Case> cases = {
        {"not a zip", {1, 2, 3, 4}, "not a bundle archive"},
        {"no index", ZipWithoutIndex(), "index.json is missing"},
        {"index not JSON", withIndex("{broken"), "index.json is not a JSON object"},
        {"asset without type", withIndex(R"({"assets":[{"name":"a","entry":"a.txt"}]})"), "assets[0]: \"type\""},
        {"entry not in archive", withIndex(R"({"assets":[{"name":"a","type":"TextAsset","entry":"b.txt"}]})"),
         "assets[0]: entry \"b.txt\""},
        {"scenes not a list", withIndex(R"({"scenes":{}})"), "\"scenes\" must be an array"},
    };
    for (const Case& c : cases) {
        try {
            // The second argument is the label that errors use for a bundle that has no file of
            // its own.
            AssetBundle::LoadFromMemory(c.bytes, "broken.bundle");
            // Reached only when nothing was thrown. ADD_FAILURE does not return from the test, so
            // the remaining rows still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const AssetBundleError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("broken.bundle"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
    EXPECT_THROW(AssetBundle::LoadFromFile("/nonexistent/bundle"), AssetBundleError);
    try {
        // A folder exists but is not a file, and it gets a message of its own, apart from the
        // missing path above.
        AssetBundle::LoadFromFile(FreshFolder("bundle").string());
        ADD_FAILURE() << "a folder opened as a bundle";
    } catch (const AssetBundleError& e) {
        EXPECT_NE(std::string(e.what()).find("not a bundle file"), std::string::npos) << e.what();
    }
}

TEST(AssetBundleFile, FolderWithoutIndexIsTypedByFileEnding) {
    fs::path folder = FreshFolder("bundle") / "shop";
    fs::create_directories(folder / "ui");
    std::ofstream(folder / "ui" / "Panel.prefab.json") << "{}";
    std::ofstream(folder / "rows.json") << "[]";
    std::ofstream(folder / "Shop.scene.json") << "{}";
    // Neither the out folder nor the file exists yet, so WriteTo has to create the parent. It lies
    // beside the packed folder, so the output cannot be packed into itself.
    fs::path out = folder.parent_path() / "out" / "shop";
    BundleWriter::FromFolder(folder).WriteTo(out);

    auto bundle = AssetBundle::LoadFromFile(out.string());
    // With no index the folder's own name becomes the bundle name.
    EXPECT_EQ(bundle->name(), "shop");
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"rows", "ui/Panel"}));
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"Shop"}));
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("rows"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Panel")) << "a prefab is not a text asset";
}

TEST(AssetBundleFile, ATypedAssetFileTakesTheTypeItsNameGives) {
    fs::path folder = FreshFolder("bundle") / "game";
    fs::create_directories(folder);
    // The part before the first dot is the asset name and the part between it and .asset.json is
    // the type: here "Tiers" and "Game.TierTable".
    std::ofstream(folder / "Tiers.Game.TierTable.asset.json") << "{}";
    std::ofstream(folder / "Plain.asset.json") << "{}";
    fs::path out = folder.parent_path() / "out" / "game";
    BundleWriter::FromFolder(folder).WriteTo(out);

    auto bundle = AssetBundle::LoadFromFile(out.string());
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Plain", "Tiers"}));
    // ReadAsset hands out bytes without building an object, so the type may be one the engine has
    // no class for. The type must still match, or the result is empty.
    EXPECT_EQ(bundle->ReadAsset("Tiers", "Game.TierTable"), std::vector<uint8_t>({'{', '}'}));
    EXPECT_FALSE(bundle->ReadAsset("Tiers", "TextAsset"));
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("Plain")) << "no type named: a text asset";
}

TEST(BundleDownloadCache, HitByHashIgnoringTheQueryAndRefusingABadCrc) {
    BundleCache::SetRoot(FreshFolder("bundle"));
    const std::vector<uint8_t> bytes = SampleBundle();
    const Hash128 v1 = *Hash128::Parse("0123456789abcdef0123456789abcdef");
    const Hash128 v2 = *Hash128::Parse("ffffffffffffffffffffffffffffffff");
    const std::string url = "http://storage/bundles/lobby";

    EXPECT_FALSE(BundleCache::IsVersionCached(url, v1));
    // Flipping one bit gives a CRC that cannot match the bytes, so Store returns false.
    EXPECT_FALSE(BundleCache::Store(url, v1, bytes, Crc32(bytes) ^ 1u));
    EXPECT_FALSE(BundleCache::IsVersionCached(url, v1)) << "a refused download leaves nothing behind";

    // The query is not part of the key: stored under v=123, the bundle is found under v=456 and
    // without any query. The hash and the path are part of it, as the two misses that follow show.
    EXPECT_TRUE(BundleCache::Store(url + "?v=123", v1, bytes, Crc32(bytes)));
    EXPECT_TRUE(BundleCache::IsVersionCached(url + "?v=456", v1));
    EXPECT_FALSE(BundleCache::IsVersionCached(url, v2));
    EXPECT_FALSE(BundleCache::IsVersionCached("http://storage/bundles/shop", v1));
    auto cached = BundleCache::Load(url, v1);
    ASSERT_TRUE(cached);
    EXPECT_EQ(*cached, bytes);
    // The cached bytes are moved into the bundle, so this has to be their last use.
    EXPECT_TRUE(AssetBundle::LoadFromMemory(std::move(*cached))->LoadAsset<TextAsset>("greeting"));

    // The CRC argument may be left out. The new hash is kept beside the first, giving two versions
    // of one URL, and clearing by URL drops them together.
    EXPECT_TRUE(BundleCache::Store(url, v2, bytes));
    EXPECT_EQ(BundleCache::GetCachedVersions(url).size(), 2u);
    BundleCache::ClearCachedVersions(url);
    EXPECT_FALSE(BundleCache::IsVersionCached(url, v1));
    EXPECT_TRUE(BundleCache::ClearCache());

    // An empty root returns the cache to its default place below the persistent data path.
    BundleCache::SetRoot({});
    EXPECT_EQ(BundleCache::Root(), std::filesystem::path(Application::persistentDataPath()) / "bundle-cache");
}

TEST(BundleDownloadCache, KeyedByThePathAloneSoAnotherHostOrPortStillHits) {
    BundleCache::SetRoot(FreshFolder("bundle-key"));
    const Hash128 v1 = *Hash128::Parse("0123456789abcdef0123456789abcdef");
    const std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(BundleCache::Store("http://127.0.0.1:40001/storage/lobby_Android.vexpak?v=3", v1, bytes));
    struct Case {
        const char* url;
        bool hit;
    };
    // Changing the port, the host or the scheme still hits; changing the folder or the file name
    // misses. Versions are told apart by hash alone, so v=4 finds what v=3 stored.
    for (const Case& c : {Case{"http://127.0.0.1:40002/storage/lobby_Android.vexpak?v=4", true},
                          Case{"https://cdn.example/storage/lobby_Android.vexpak", true},
                          Case{"http://127.0.0.1:40001/other/lobby_Android.vexpak?v=3", false},
                          Case{"http://127.0.0.1:40001/storage/shop_Android.vexpak?v=3", false}}) {
        EXPECT_EQ(BundleCache::IsVersionCached(c.url, v1), c.hit) << c.url;
        EXPECT_EQ(BundleCache::Load(c.url, v1).has_value(), c.hit) << c.url;
    }
    EXPECT_TRUE(BundleCache::ClearCache());
    BundleCache::SetRoot({});
}

TEST(BundleDownloadCache, BeyondTheBoundTheLeastRecentlyUsedEntriesGo) {
    BundleCache::SetRoot(FreshFolder("bundle-bound"));
    // The bound is 300 bytes, so three entries of 100 fill it exactly without evicting anything.
    Settings::SetOverride("bundles", "cacheMaxBytes", 300);
    const Hash128 v1 = *Hash128::Parse("0123456789abcdef0123456789abcdef");
    const Hash128 v2 = *Hash128::Parse("ffffffffffffffffffffffffffffffff");
    const std::vector<uint8_t> hundred(100, 7);
    const std::string a = "http://s/a", b = "http://s/b", c = "http://s/c", d = "http://s/d";
    for (const std::string& url : {a, b, c}) ASSERT_TRUE(BundleCache::Store(url, v1, hundred));
    ASSERT_TRUE(BundleCache::Load(a, v1));  // used again: b is now the oldest
    // The fourth entry brings the total to 400, so one must go. Loading a has just made it recent,
    // which leaves b as the oldest.
    ASSERT_TRUE(BundleCache::Store(d, v1, hundred));
    EXPECT_TRUE(BundleCache::IsVersionCached(a, v1));
    EXPECT_FALSE(BundleCache::IsVersionCached(b, v1));
    EXPECT_TRUE(BundleCache::IsVersionCached(c, v1));
    EXPECT_TRUE(BundleCache::IsVersionCached(d, v1));

    // Versions count one by one; an entry larger than the bound alone still stays as the newest.
    ASSERT_TRUE(BundleCache::Store(c, v2, std::vector<uint8_t>(250, 1)));
    // The total is now 300 + 250 = 550. Keeping even one of the older entries would leave 350,
    // still above 300, so all three go, including c under its other hash.
    EXPECT_TRUE(BundleCache::IsVersionCached(c, v2));
    for (const std::string& url : {a, c, d}) EXPECT_FALSE(BundleCache::IsVersionCached(url, v1)) << url;
    // At 400 bytes this entry is above the bound by itself. The 250-byte one is evicted for it,
    // but the newest entry is kept.
    ASSERT_TRUE(BundleCache::Store(a, v1, std::vector<uint8_t>(400, 2)));
    EXPECT_TRUE(BundleCache::IsVersionCached(a, v1));
    EXPECT_FALSE(BundleCache::IsVersionCached(c, v2));

    // An empty value drops the override, so the small bound does not reach later tests.
    Settings::SetOverride("bundles", "cacheMaxBytes", std::nullopt);
    EXPECT_TRUE(BundleCache::ClearCache());
    BundleCache::SetRoot({});
}

TEST(BundleDownloadCache, HashTextRoundTrip) {
    // Upper-case digits are accepted and come out in lower case.
    EXPECT_EQ(Hash128::Parse("0123456789ABCDEF0123456789abcdef")->ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(Hash128::Parse("0123"));
    // The length is right here but g is not a hex digit; the case before it is simply too short.
    EXPECT_FALSE(Hash128::Parse("0123456789abcdef0123456789abcdeg"));
    EXPECT_FALSE(Hash128().isValid());
}

TEST(AssetBundleFile, ImagesLoadAsTexturesAndSprites) {
    // A 3x2 PNG header is all the texture reader needs.
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                      0,    0,   3,   0,   0,    0,    2,    8,    6, 0, 0, 0,  0,   0,   0,   0};
    // The damaged image does not stop the bundle from opening, because content is decoded only
    // when the asset is asked for.
    auto bundle = AssetBundle::LoadFromMemory(BundleWriter("art")
                                                  .AddAsset("icons/coin", "Texture2D", "coin.png", png)
                                                  .AddAsset("icons/star", "Sprite", "star.sprite.png", png)
                                                  .AddAsset("icons/broken", "Sprite", "broken.png", std::string("x"))
                                                  .Build());
    auto texture = bundle->LoadAsset<Texture2D>("coin");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    auto sprite = bundle->LoadAsset<Sprite>("star");
    ASSERT_TRUE(sprite);
    // With no rectangle given, the sprite covers the whole 3x2 image.
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 3, 2}));
    EXPECT_EQ(sprite->name, "star");
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("broken")) << "a damaged image loads nothing";
}

TEST(AssetBundleFile, EntriesAboveTheSizeBoundAreRefusedBeforeTheyAreRead) {
    const std::vector<uint8_t> archive =
        StoredZip({{"index.json", kTextIndex}, {"big.txt", std::string(4096, 'x')}, {"small.txt", "hi"}});
    {
        LogCapture log;
        // Only the declared size changes: 0xF0000000 is the 4026531840 of the message, while the
        // stored data is still 4096 bytes. The check must rest on the header, before a buffer of
        // that size is allocated.
        auto bundle = AssetBundle::LoadFromMemory(DeclareSize(archive, "big.txt", 0xF0000000u), "huge.bundle");
        EXPECT_FALSE(bundle->LoadAsset<TextAsset>("big")) << "a declared size past the bound loads nothing";
        EXPECT_TRUE(log.Contains("huge.bundle: asset \"big\": huge.bundle: entry \"big.txt\" declares 4026531840 bytes",
                                 LogLevel::Error));
        // LoadAsset turns the failure into a log entry and an empty result, whereas ReadEntry
        // passes it on as an exception.
        EXPECT_THROW(bundle->ReadEntry("big.txt"), AssetBundleError);
        EXPECT_TRUE(bundle->LoadAsset<TextAsset>("small")) << "the other entries still load";
    }
    try {
        // The index is read while opening, so an oversized index makes the whole bundle fail,
        // unlike an oversized asset.
        AssetBundle::LoadFromMemory(DeclareSize(archive, "index.json", 0xF0000000u), "huge.bundle");
        ADD_FAILURE() << "an index past the bound opened";
    } catch (const AssetBundleError& e) {
        EXPECT_NE(std::string(e.what()).find("entry \"index.json\" declares"), std::string::npos) << e.what();
    }

    // 1024 lies between the 2 bytes of small.txt and the 4096 of big.txt, and the index still fits
    // below it.
    AssetBundle::SetMaxEntrySize(1024);
    auto bundle = AssetBundle::LoadFromMemory(archive);
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("big")) << "the bound is a setting";
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("small"));
    // Zero restores the default of 256 MiB, which lets the 4096-byte entry load again.
    AssetBundle::SetMaxEntrySize(0);
    EXPECT_EQ(AssetBundle::MaxEntrySize(), uint64_t{256} << 20);
    EXPECT_EQ(AssetBundle::LoadFromMemory(archive)->LoadAsset<TextAsset>("big")->bytes().size(), 4096u);
}

TEST(AssetBundleFile, AnEntryWhoseBytesDoNotMatchItsCrcIsRefused) {
    const std::vector<uint8_t> archive =
        StoredZip({{"index.json", kTextIndex}, {"big.txt", "payload"}, {"small.txt", "hi"}});
    EXPECT_EQ(AssetBundle::LoadFromMemory(archive)->name(), "lobby");
    try {
        AssetBundle::LoadFromMemory(Flip(archive, "lobby\""), "flipped.bundle");
        ADD_FAILURE() << "a damaged index opened";
    } catch (const AssetBundleError& e) {
        EXPECT_NE(std::string(e.what()).find("flipped.bundle: entry \"index.json\" fails its CRC check"),
                  std::string::npos)
            << e.what();
    }

    LogCapture log;
    // Opening succeeds although big.txt is damaged, because an entry's checksum is tested when
    // that entry is read and opening needs only the index.
    auto bundle = AssetBundle::LoadFromMemory(Flip(archive, "payload"), "flipped.bundle");
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("big"));
    EXPECT_TRUE(log.Contains("entry \"big.txt\" fails its CRC check", LogLevel::Error));
    EXPECT_THROW(bundle->ReadEntry("big.txt"), AssetBundleError) << "checked on every read, not once";
    EXPECT_THROW(bundle->ReadEntry("big.txt"), AssetBundleError);
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("small"));
}
