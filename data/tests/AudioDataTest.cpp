/*
 * Tests the audio layer together with the data storage, asset bundles and the sound table. The
 * loader is replaced by a function that notes each file and version asked for and answers from
 * memory, and an audio observer notes the name of each clip that starts. A test plays by path or
 * by sound id, or loads a clip directly, runs some frames, and compares what was played and
 * requested. The hooks and managers are global, so SetUp binds them and TearDown clears them
 * around each test.
 */
#include "core/audio/AudioDataHooks.h"
#include "core/audio/AudioManagerV2.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/CSAudio.h"
#include "core/audio/CSAudioHooks.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/DatasManager.h"
#include "data/TableManager.h"
#include "data/tables/GameSettings.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using Drevon::AudioV2::AudioDataHooks;
using Drevon::AudioV2::AudioKind;
using Drevon::AudioV2::AudioManagerV2;

namespace {

// Acts as a finished transfer whose bundle holds one clip, "jackpot". The bundle is built and
// loaded anew on each call.
class MemoryBundle : public DataTransfer {
public:
    std::shared_ptr<AssetBundle> assetBundle() const override {
        return AssetBundle::LoadFromMemory(
            BundleWriter("jackpot")
                .AddAsset("jackpot", "AudioClip", "jackpot.clip.json", std::string(R"({"length": 2})"))
                .Build());
    }
};

// The audio layer wired to the data storage cache, bundles and the sound table.
class AudioDataTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("audio-data");
        ASSERT_TRUE(PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        Resources::SetRoot(folder_ / "resources");  // no built-in clips
        // Stored data and table settings are cleared before the hooks are bound, so a test does
        // not start with tables left by an earlier one.
        DatasManager::ClearAll();
        CSSettingsV3::Reset();
        DatasManager::BindAudio();
        CSSettingsV3::BindAudio();
        DatasManager::Initialize();
        // A loader that answers at once from memory: only "Sound/jackpot" exists.
        DataLoader::AddLoadRequest = [this](std::shared_ptr<DataLoadRequest> load) {
            // Noted as the file name and version in one string, such as
            // "Sound/missing_Android.vexpak v3".
            requested_.push_back(load->FileName + " v" + std::to_string(load->Ver));
            // For other names Data stays as it was, which is how a failed load looks to the
            // caller. The empty handle returned below means that no routine is left running.
            if (load->FileName == "Sound/jackpot_Android.vexpak") load->Data = std::make_shared<MemoryBundle>();
            return CoroutineHandle();
        };
        observer_ = AudioSystem::AddObserver([this](const AudioEvent& event) {
            if (event.kind == AudioEventKind::Play) played_.push_back(event.clipName);
        });
    }
    void TearDown() override {
        // The observer and the loader function both capture this fixture, so both must be removed
        // before it is destroyed.
        AudioSystem::RemoveObserver(observer_);
        EngineFixture::TearDown();
        AssetBundle::UnloadAllAssetBundles(true);
        DataLoader::AddLoadRequest = nullptr;
        DatasManager::ClearAll();
        CSSettingsV3::Reset();
        GameSettings::Reset();
        AudioDataHooks::GetFromDataStorage = nullptr;
        AudioDataHooks::LoadBundle = nullptr;
        Common::Audio::CSAudioHooks::IsTablesLoaded = nullptr;
        Common::Audio::CSAudioHooks::GetSoundRow = nullptr;
        Resources::SetRoot({});
        // The preferences file lies in the test folder, so it is closed before the folder is
        // deleted; some platforms refuse to delete an open file.
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::vector<std::string> requested_;
    std::vector<std::string> played_;
    int32_t observer_ = 0;
};

// Plays three paths: one is in the storage at the version asked for, one exists only as a bundle,
// and one does not exist. The first never reaches the loader, and the last is requested but makes
// no sound.
TEST_F(AudioDataTest, ClipsComeFromTheStorageCacheOrABundleThatIsNotKept) {
    auto cached = AudioClip::Create("cached", 100, 1, 100);  // held here: the storage keeps it weakly
    DatasManager::AddToDataStorage("Sound/cached", Any(cached), 2, StorageType::WeakSave);
    AudioManagerV2::Play("Sound/cached.mp3", 2, AudioKind::Sound);
    // No version is given here, and the loader is asked for version 1.
    AudioManagerV2::Play("Sound/jackpot.mp3", AudioKind::Sound);
    AudioManagerV2::Play("Sound/missing", 3, AudioKind::Sound);
    Engine::RunFrames(3);
    EXPECT_EQ(played_, (std::vector<std::string>{"cached", "jackpot"}));
    EXPECT_EQ(requested_,
              (std::vector<std::string>{"Sound/jackpot_Android.vexpak v1", "Sound/missing_Android.vexpak v3"}));
    // The storage key is the bundle path followed by the asset name; playing the clip has left
    // nothing under it.
    EXPECT_FALSE(DatasManager::GetFromDataStorage("Sound/jackpot/jackpot", 1).HasValue());
}

TEST_F(AudioDataTest, ALoadKeepsWhatItsStorageTypeAsksForAndTakesItFromTheCacheNextTime) {
    std::vector<std::string> completions;
    // Loads the same clip under the given storage type and notes which callback ran, "cache" or
    // "bundle". The request is returned so that the test can hold it and read its data.
    auto load = [&](StorageType type) {
        auto request = std::make_shared<BundleDataRequest>("Sound/jackpot", 1, std::vector<std::string>{"jackpot"});
        request->storageType = type;
        CoroutineV2::StartCoroutine(DatasManager::Load(
            request, [&] { completions.push_back("cache"); }, [&] { completions.push_back("bundle"); }));
        Engine::RunFrames(3);
        return request;
    };
    EXPECT_EQ(load(StorageType::Not)->ResPath(), "Sound/jackpot/jackpot");
    // Held until the end of the test, so the weakly stored clip stays alive for the next load to
    // find.
    auto kept = load(StorageType::WeakSave);
    auto again = load(StorageType::WeakSave);
    // The first load keeps nothing, so the second goes to the bundle again; the second keeps its
    // clip, so the third comes from the cache. Three loads therefore make two loader requests.
    EXPECT_EQ(completions, (std::vector<std::string>{"bundle", "bundle", "cache"}));
    ASSERT_NE(again->MainData().TryAs<std::shared_ptr<AudioClip>>(), nullptr);
    EXPECT_EQ((*again->MainData().TryAs<std::shared_ptr<AudioClip>>())->name(), "jackpot");
    EXPECT_EQ(requested_.size(), 2u);

    auto missing = std::make_shared<BundleDataRequest>("Sound/none", 1, std::vector<std::string>{"none"});
    CoroutineV2::StartCoroutine(DatasManager::Load(
        missing, [&] { completions.push_back("cache"); }, [&] { completions.push_back("bundle"); }));
    Engine::RunFrames(3);
    EXPECT_FALSE(missing->MainData().HasValue());
    // The bundle callback also runs after a failed load, so it tells only that loading ended;
    // MainData shows whether there is anything to use.
    EXPECT_EQ(completions, (std::vector<std::string>{"bundle", "bundle", "cache", "bundle"}));
}

TEST_F(AudioDataTest, TheLobbyFacadeReadsTheSoundTable) {
    // Played before any table is loaded: it must make no sound, and the next line checks that it
    // did not load the tables either.
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::CLICK);
    EXPECT_FALSE(TableManager::IsLoaded());
    // An empty table list loads at once and marks the tables loaded.
    GameSettings::SetInstance(GameSettings::FromJson(std::string_view("{}")));
    TableManager::LoadTables(nullptr)->Start(nullptr);
    // Row 1001 is the only one with a path, so the three plays below must add up to a single
    // "jackpot".
    TableManager::AddTable(R"({"ClassName": "#sound", "Rows": [{"Id": 1001, "Path": "Sound/jackpot", "Type": 1,
                               "Version": 1}, {"Id": 2, "Path": null, "Type": 2}]})",
                           false);
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::LOBBY);
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::GAME);
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::CLICK);
    Engine::RunFrames(3);
    EXPECT_EQ(played_, (std::vector<std::string>{"jackpot"}));
}

// Every row of the shipped sound book plays its clip from the app's own resources, with the
// row's kind: the lobby's music, clicks and panel sounds are heard, not looked for in vain.
TEST_F(AudioDataTest, EveryRowOfTheShippedSoundBookPlaysItsClip) {
    Resources::SetRoot({});  // the shipped resources
    GameSettings::SetInstance(GameSettings::FromJson(std::string_view("{}")));
    TableManager::LoadTables(nullptr)->Start(nullptr);
    std::ifstream in(Settings::ContentDir() / "bundles" / "table_sound" / "sound.json");
    std::ostringstream book;
    book << in.rdbuf();
    TableManager::AddTable(book.str(), false);
    const auto& rows = CSSettingsV3::Sound()->Rows();
    // Stops the test if the book could not be read; with no rows the loop below would check
    // nothing and still pass.
    ASSERT_GE(rows.size(), 18u);
    for (const auto& row : rows) {
        SCOPED_TRACE("sound row " + std::to_string(row->Id));
        // Emptied for each row, so the comparison below sees only this row's clip.
        played_.clear();
        Common::Audio::CSAudio::Play(static_cast<Common::Audio::AudioID>(row->Id));
        Engine::RunFrames(2);
        const std::string path = row->Path.value_or("");
        // The clip is named by the last part of the path: "Sound/jackpot" gives "jackpot". Without
        // a slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
        EXPECT_EQ(played_, std::vector<std::string>{path.substr(path.rfind('/') + 1)});
        // Type 2 marks a music row. The music player must be running after such a row and paused
        // after any other.
        const bool music = row->Type == 2;
        for (const auto& player : AudioManagerV2::players()) {
            if (player->type != AudioKind::Music) continue;
            EXPECT_EQ(player->paused(), !music) << "music on the music player";
        }
        // Music is stopped before the next row, because a row of another kind expects to find the
        // music player paused.
        if (music) Common::Audio::CSAudio::StopMusic();
        Engine::RunFrames(40);
    }
    // A clip missing from the resources would be asked of the loader and noted there, so an empty
    // list shows that the resources had them all.
    EXPECT_TRUE(requested_.empty()) << "no clip is fetched as a bundle: " << ::testing::PrintToString(requested_);
}

}  // namespace
