/*
 * Checks how a loader component turns two bundle files in a folder into an open variant bundle and
 * an open scene, either as it wakes or when its buttons are clicked. Each test writes the files
 * plain or scrambled, builds a loader with its fields set, and then reads the result from the
 * loader, the active scene and the log lines the fixture collects. The asset folder is set on the
 * loader's class rather than on one object, so SetUp fills it in before a loader exists and
 * TearDown blanks it for later tests.
 */
#include "slot/framework/testload/BundleLoader.h"

#include "data/bundles/BundleEncryptKeyCode.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Korvane::Slot::Test::BundleLoader;

// Takes the bytes by value, so scrambling them in place changes only this copy. The stream is a
// temporary, closed at the end of its statement, so the file is complete on return.
void WriteFile(const std::filesystem::path& path, std::vector<uint8_t> bytes, bool scramble) {
    if (scramble) BundleEncryptKeyCode::EncryptData(bytes);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An asset folder with a variant bundle and a scene bundle holding the scene "SlotScene", whose
// one object is "Marker".
class BundleLoaderTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("bundleloader");
        BundleLoader::SetAssetFolder(folder_.string());
        // Stores each line as "source: message", the form the tests search for. The callback
        // writes to this fixture's lines_, so TearDown has to remove it before the fixture goes.
        sink_ = engine::Log::AddSink([this](const engine::LogRecord& record) {
            lines_.push_back(std::string(record.source) + ": " + std::string(record.message));
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        BundleLoader::SetAssetFolder("");
        EngineFixture::TearDown();
        std::filesystem::remove_all(folder_);
    }
    // Both files get the same treatment, because a loader has a single decryptBundle flag for the
    // two of them.
    void WriteBundles(bool scramble) {
        WriteFile(folder_ / "lang.eng",
                  engine::BundleWriter("lang.eng")
                      .AddAsset("assets/lang/words.txt", "TextAsset", "words.txt", "hello")
                      .Build(),
                  scramble);
        WriteFile(
            folder_ / "scene-slot",
            engine::BundleWriter("scene-slot")
                .AddScene("assets/scenes/SlotScene.unity", "slot.scene.json", R"({"objects": [{"name": "Marker"}]})")
                .Build(),
            scramble);
    }
    // A loader on an object that is not yet active, so its fields are set before it wakes.
    BundleLoader& NewLoader(bool autoLoad, bool decrypt) {
        engine::GameObject* holder = engine::GameObject::Create("Loader");
        holder->SetActive(false);
        BundleLoader* loader = holder->AddComponent<BundleLoader>();
        loader->autoLoad = autoLoad;
        loader->decryptBundle = decrypt;
        // With autoLoad set, loading happens inside this call: the first test finds variantBundle
        // filled before it has run a tick.
        holder->SetActive(true);
        return *loader;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static bool SceneOpen() { return engine::SceneManager::GetActiveScene().name() == "SlotScene"; }

    std::filesystem::path folder_;
    int sink_ = 0;
    std::vector<std::string> lines_;
};

TEST_F(BundleLoaderTest, OpensTheSceneAtOnceFromPlainOrScrambledFilesAndGoes) {
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        WriteBundles(scrambled);
        // Without this, the scrambled pass could find its expected lines among those of the plain
        // pass.
        lines_.clear();
        BundleLoader& loader = NewLoader(true, scrambled);
        ASSERT_NE(loader.variantBundle, nullptr);
        EXPECT_TRUE(loader.variantBundle->Contains("words"));
        EXPECT_TRUE(Logged("Load Bundle from :" + (folder_ / "lang.eng").string()));
        EXPECT_TRUE(Logged("Load Bundle from :" + (folder_ / "scene-slot").string()));
        engine::Engine::Tick();
        EXPECT_TRUE(SceneOpen());
        EXPECT_NE(engine::GameObject::Find("Marker"), nullptr);
        // The loader's object went with the old scene, so the `loader` reference must not be used
        // after the tick.
        EXPECT_EQ(engine::GameObject::Find("Loader"), nullptr);
        // Closes SlotScene and its Marker, which would otherwise let the second pass succeed
        // without loading a thing. The sink has to outlast this reset, since that pass reads
        // lines_ again.
        enginetest::ResetEngine(frameSeconds, fixedStepSeconds);
    }
}

TEST_F(BundleLoaderTest, WithoutAutoLoadItWaitsForItsButtonsAndStays) {
    WriteBundles(false);
    BundleLoader& loader = NewLoader(false, false);
    engine::Engine::Tick();
    EXPECT_EQ(loader.variantBundle, nullptr);
    EXPECT_FALSE(SceneOpen());
    std::vector<std::string> buttons;
    // The tick above drew the controls; the list keeps their drawing order, so the variant button
    // must come before the scene button.
    for (const engine::GUIControl& control : engine::GUI::controls())
        if (control.kind == engine::GUIControl::Kind::Button) buttons.push_back(control.text);
    EXPECT_EQ(buttons, (std::vector<std::string>{BundleLoader::kLoadVariantButton, BundleLoader::kLoadSceneButton}));

    engine::GUI::ClickButton(BundleLoader::kLoadVariantButton);
    engine::Engine::Tick();
    EXPECT_NE(loader.variantBundle, nullptr);
    EXPECT_FALSE(SceneOpen());
    // The scene replaces the open one, the loader's object with it.
    engine::GUI::ClickButton(BundleLoader::kLoadSceneButton);
    // One tick takes up the click and the next lets the scene open; a load made on waking needs
    // just the second of these.
    engine::Engine::Tick();
    engine::Engine::Tick();
    EXPECT_TRUE(SceneOpen());
}

// A missing file, or a plain file read as scrambled, is an error in the log and no bundle.
TEST_F(BundleLoaderTest, AFileThatIsNoBundleIsLoggedAndLoadsNothing) {
    WriteBundles(false);
    // Decrypting a plain file garbles it, so what reaches the bundle reader is no bundle. With
    // autoLoad off, the call below is the one load attempted.
    BundleLoader& wrongKey = NewLoader(false, true);
    wrongKey.LoadVariant();
    EXPECT_EQ(wrongKey.variantBundle, nullptr);
    std::filesystem::remove(folder_ / "lang.eng");
    BundleLoader& missing = NewLoader(false, false);
    missing.LoadVariant();
    EXPECT_EQ(missing.variantBundle, nullptr);
    EXPECT_TRUE(Logged("BundleLoader: asset bundle not found: " + (folder_ / "lang.eng").string()));
}

}  // namespace
