/*
 * These tests write real scrambled bundle files into a fresh folder and let the optional bundle
 * service load them, look up their assets and close them again. The flag passed with a bundle name
 * picks the folder: true reads from the common skin folder, false from the game's own. A name is
 * remembered only after a successful load, so failures can be retried while repeats are turned
 * away. The last test covers a separate component that reads a version text from the built-in
 * resources.
 */
#include "data/bundles/BundleEncryptKeyCode.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/services/bundles/OptionalBundleService.h"
#include "slot/framework/services/bundles/VersionLoader.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using Korvane::OptionalBundleService;
namespace fs = std::filesystem;

// Stored in lower case with forward slashes; the first test asks for it in mixed case with
// backslashes to show that the lookup evens out both.
constexpr const char* kSkinAsset =
    "assets/commonassets/optionalassets/blue/scriptableobjects/uiskin_textsettingconfigsetter.asset";

// A scrambled bundle file holding one text asset, as the packer writes optional bundles.
void WriteBundle(const fs::path& file, const std::string& name, const std::string& assetName, const std::string& text) {
    // The parent folder may be missing, as with the nested bundle below, and opening the stream
    // would not create it.
    fs::create_directories(file.parent_path());
    std::vector<uint8_t> bytes = engine::BundleWriter(name).AddAsset(assetName, "TextAsset", "a.txt", text).Build();
    // The bytes are scrambled in place after the archive is complete, so the service has to undo
    // this before the bundle can open.
    BundleEncryptKeyCode::EncryptData(bytes);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the service reads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class OptionalBundleServiceTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        root = engine::testing::FreshFolder("slotoptional");
        // The container keeps a reference to the service besides this one, which matters to the
        // test that releases the container.
        service = Shared<OptionalBundleService>();
        service->gameBundlePath = (root / "game").string();
        service->commonSkinBundlepath = (root / "common").string();
        WriteBundle(root / "common" / "uiskin_slot_blue_optional", "uiskin_slot_blue_optional", kSkinAsset, "blue");
        WriteBundle(root / "game" / "extra", "extra", "Assets/Extra/Note.asset", "game note");
    }
    std::string Text(std::string_view path) {
        auto asset = service->LoadAsset<engine::TextAsset>(path);
        // A missing asset becomes a marker text, so a lookup that fails is distinct from an asset
        // with empty text.
        return asset ? asset->text() : "<none>";
    }

    fs::path root;
    std::shared_ptr<OptionalBundleService> service;
};

TEST_F(OptionalBundleServiceTest, BundlesAreReadFromTheirFolderAndServeAssetsByPathInAnyCaseAndSlash) {
    service->LoadOptionalBundle("uiskin_slot_blue_optional", true);
    service->LoadOptionalBundle("extra", false);
    ASSERT_EQ(service->bundles.size(), 2u);
    EXPECT_EQ(
        Text("Assets\\CommonAssets\\OptionalAssets\\blue\\ScriptableObjects\\UISkin_TextSettingConfigSetter.asset"),
        "blue");
    EXPECT_EQ(Text("assets/extra/note.asset"), "game note");
    EXPECT_EQ(Text("assets/extra/other.asset"), "<none>");

    log.Clear();
    // A second load of the same name warns and adds nothing; the bundle from the first load stays
    // in use.
    service->LoadOptionalBundle("extra", false);
    EXPECT_TRUE(log.Contains("Same bundle detected.", engine::LogLevel::Warning));
    EXPECT_EQ(service->bundles.size(), 2u);

    // Clearing has to forget the names as well as the bundles, otherwise the reload below would be
    // turned away as a duplicate.
    service->ClearBundle();
    EXPECT_EQ(Text("assets/extra/note.asset"), "<none>");
    EXPECT_TRUE(service->loadedBundleName.empty());
    service->LoadOptionalBundle("extra", false);
    EXPECT_EQ(Text("assets/extra/note.asset"), "game note") << "a cleared bundle can be loaded again";
    EXPECT_TRUE(service->FindAssetInEditorMode("extra", false));
    // The file extra exists only in the game folder, so the same name is not found with the common
    // flag.
    EXPECT_FALSE(service->FindAssetInEditorMode("extra", true));
}

TEST_F(OptionalBundleServiceTest, ANameThatWouldLeaveItsFolderIsRefusedAndNothingIsRead) {
    // A real bundle beside the folders: each name below would reach it through the file system.
    WriteBundle(root / "outside", "outside", "assets/outside.asset", "escaped");
    // This bundle lies inside the common folder but one level down, because a bundle name may not
    // contain a path even when it stays below its folder.
    WriteBundle(root / "common" / "sub" / "inner", "inner", "assets/inner.asset", "nested");
    // The explicit length of 7 keeps the zero byte and the x after it; built from the literal
    // alone, the string would end at "extra".
    for (const std::string& name : std::vector<std::string>{"../outside", "..\\outside", "sub/inner", "..", ".", "",
                                                            std::string("extra\0x", 7)}) {
        SCOPED_TRACE(name);
        log.Clear();
        service->LoadOptionalBundle(name, true);
        EXPECT_TRUE(service->bundles.empty());
        // Exactly one warning means the name is turned down before the file lookup could add its
        // own.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("Bundle name is not a file name", engine::LogLevel::Warning));
        EXPECT_FALSE(service->FindAssetInEditorMode(name, true));
    }
    EXPECT_EQ(Text("assets/outside.asset"), "<none>");
    EXPECT_EQ(Text("assets/inner.asset"), "<none>");
}

TEST_F(OptionalBundleServiceTest, MissingFoldersFilesAndBrokenBundlesLoadNothing) {
    // Plain text, neither scrambled nor an archive, so the file is found but cannot be opened as a
    // bundle.
    std::ofstream(root / "game" / "broken", std::ios::binary) << "not a zip at all";
    struct Case {
        std::string folder, name;
        const char* warning;
    } cases[] = {
        {"", "extra", "Path is null, please assign path before use."},
        {(root / "game").string(), "absent", "Bundle file not found"},
        {(root / "game").string(), "broken", "broken does not open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Each case sets the folder anew, so the empty folder of the first does not carry over to
        // the next.
        service->gameBundlePath = c.folder;
        service->LoadOptionalBundle(c.name, false);
        EXPECT_TRUE(log.Contains(c.warning, engine::LogLevel::Warning));
        EXPECT_TRUE(service->bundles.empty());
        EXPECT_TRUE(service->loadedBundleName.empty()) << "a failed name can be tried again";
    }
}

TEST_F(OptionalBundleServiceTest, ReleasingTheGamesContainerClosesItsBundles) {
    service->LoadOptionalBundle("extra", false);
    // The test keeps its own reference to the bundle so that its state can still be asked after
    // the service has gone.
    std::shared_ptr<engine::AssetBundle> bundle = service->bundles.front();
    // This reference must be dropped first: while the test holds the service, releasing the
    // container would not destroy it.
    service.reset();
    Injector::Release();
    EXPECT_FALSE(bundle->isLoaded());
}

TEST_F(OptionalBundleServiceTest, TheVersionTextIsReadOnceFromTheBuiltInResources) {
    const fs::path resources = root / "resources";
    fs::create_directories(resources / "slot");
    std::ofstream(resources / "slot" / "version.txt") << "1.4.2";
    // The resource root is global. Paths are given relative to it without an extension, so
    // slot/version finds slot/version.txt.
    engine::Resources::SetRoot(resources);
    engine::GameObject* object = engine::GameObject::Create("Version");
    auto* loader = object->AddComponent<Korvane::VersionLoader>();
    loader->title = "untitled";
    loader->versionPath = "slot/missing";
    // An attempt that finds no text does not count as loaded, which is why the same component can
    // still load below.
    loader->Load();
    EXPECT_EQ(loader->title, "untitled") << "no text: nothing changes";
    loader->versionPath = "slot/version";
    loader->Load();
    EXPECT_EQ(loader->title, "version");
    EXPECT_EQ(loader->info, "1.4.2");
    // Only the file changes here; the component keeps its first text instead of reading again.
    std::ofstream(resources / "slot" / "version.txt") << "9.9.9";
    loader->Load();
    EXPECT_EQ(loader->info, "1.4.2") << "loaded once";
    // The root is put back so that later tests do not look in this folder.
    engine::Resources::SetRoot({});
    engine::Object::DestroyImmediate(object);
}

}  // namespace
