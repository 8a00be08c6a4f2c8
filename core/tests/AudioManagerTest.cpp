/*
 * Drives the audio classes through the engine's frame loop and checks which clips start, on which
 * sources, how loud they are and when they end. The fixture gives each test a fresh folder for
 * preferences and resources, clears the static hooks and records the clip name of each Play event
 * in played_. A test starts clips through AudioManagerV2, CSAudio or a player, steps some frames,
 * then looks at the source lists of the music and sound players. A derived fixture adds a table of
 * sound rows, which CSAudio reads through a hook.
 */
#include "core/audio/AudioConfig.h"
#include "core/audio/AudioDataHooks.h"
#include "core/audio/AudioExecutor.h"
#include "core/audio/AudioManagerV2.h"
#include "core/audio/CSAudio.h"
#include "core/audio/CSAudioHooks.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using namespace Drevon::AudioV2;
using Common::Audio::AudioID;
using Common::Audio::CSAudio;
using Common::Audio::CSAudioHooks;

namespace {

// Frames of 0.25 s; fades of 0.5 s (no "AudioConfig" resource) take two frames.
class AudioManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("audio");
        ASSERT_TRUE(PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        Resources::SetRoot(folder_ / "resources");
        WriteResource("Sound/click.json", R"({"length": 1})");
        WriteResource("Music/lobby.json", R"({"length": 8})");
        // Drops a config that an earlier test loaded, so that this test reads its own resource
        // folder.
        AudioConfig::Forget();
        // The hooks are static and outlive a test. Several tests assign lambdas that capture their
        // locals by reference, so one left behind would reach into a test that has ended.
        AudioDataHooks::GetFromDataStorage = nullptr;
        AudioDataHooks::LoadBundle = nullptr;
        CSAudioHooks::IsTablesLoaded = nullptr;
        CSAudioHooks::GetSoundRow = nullptr;
        CSAudioHooks::IsConnectToServer = nullptr;
        CSAudioHooks::IsLobbyInGame = nullptr;
        // Notes what really started, in order and whatever the kind or source. A request that ends
        // without a Play event leaves no trace here, which is how the tests prove silence.
        observer_ = AudioSystem::AddObserver([this](const AudioEvent& event) {
            if (event.kind == AudioEventKind::Play) played_.push_back(event.clipName);
        });
    }
    // The order matters at both ends: the observer captures this fixture and is removed first, and
    // the preferences file is closed before its folder is deleted, as some platforms refuse to
    // delete an open file.
    void TearDown() override {
        AudioSystem::RemoveObserver(observer_);
        EngineFixture::TearDown();
        AudioDataHooks::GetFromDataStorage = nullptr;
        AudioDataHooks::LoadBundle = nullptr;
        Resources::SetRoot({});
        AudioConfig::Forget();
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder_);
    }

    void WriteResource(const std::string& path, const std::string& text) {
        const auto file = folder_ / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // One channel at 100 samples a second, so the length in seconds is exact: a 1-second clip has
    // 100 samples and lasts four frames.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, int32_t seconds = 10) {
        return AudioClip::Create(name, seconds * 100, 1, 100);
    }
    // Relies on the order of players(): the shared music player comes first and the shared sound
    // player second. Players handed out by GetAudioPlayer are separate from these.
    static AudioPlayer& Music() { return *AudioManagerV2::players()[0]; }
    static AudioPlayer& Sound() { return *AudioManagerV2::players()[1]; }
    // The source played last is at the back of the list. The result is null when the player holds
    // no source, so tests check it before using it where that could happen.
    static AudioSource* Current(const AudioPlayer& player) {
        return player.sources().empty() ? nullptr : player.sources().back().Get();
    }
    // Lists the clips oldest first. A source whose object has been destroyed gets a marker instead
    // of being dereferenced.
    static std::vector<std::string> ClipsOf(const AudioPlayer& player) {
        std::vector<std::string> names;
        for (const auto& source : player.sources()) names.push_back(source ? source->clip()->name() : "<dead>");
        return names;
    }

    std::filesystem::path folder_;
    std::vector<std::string> played_;
    int32_t observer_ = 0;
};

TEST_F(AudioManagerTest, ReplacingMusicCrossFadesAndReturnsTheOldSourceToThePool) {
    AudioManagerV2::Play(Clip("first"), AudioKind::Music, false);
    AudioSource* first = Current(Music());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->loop) << "music always loops";
    EXPECT_EQ(first->volume(), 0.0f);
    // Three frames are 0.75 s, which takes the music past its 0.5 s fade-in.
    Engine::RunFrames(3);
    EXPECT_EQ(first->volume(), 1.0f);

    AudioManagerV2::Play(Clip("second"), AudioKind::Music, false);
    AudioSource* second = Current(Music());
    ASSERT_NE(second, first);
    EXPECT_EQ(ClipsOf(Music()), (std::vector<std::string>{"first", "second"}));
    // One frame is 0.25 s, half of the fade, so both sources must be strictly between silent and
    // full, the old one falling while the new one rises.
    Engine::RunFrames(1);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_GT(first->volume(), 0.0f);
    EXPECT_LT(first->volume(), 1.0f);
    EXPECT_GT(second->volume(), 0.0f);
    EXPECT_LT(second->volume(), 1.0f);

    // With three frames gone the fade is over: the old source is stopped, rewound and dropped from
    // the player's list, but the executor's pool keeps it for reuse.
    Engine::RunFrames(2);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(first->time(), 0.0f);
    EXPECT_EQ(second->volume(), 1.0f);
    EXPECT_EQ(ClipsOf(Music()), (std::vector<std::string>{"second"}));

    // The faded source is idle again: the next music takes it instead of a new one.
    AudioManagerV2::Play(Clip("third"), AudioKind::Music, false);
    EXPECT_EQ(Current(Music()), first);
    EXPECT_EQ(AudioExecutor::sources(AudioKind::Music).size(), 2u);
    EXPECT_EQ(first->gameObject()->name(), "Music");
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "AudioManagerV2");
}

TEST_F(AudioManagerTest, OneExecutorSurvivesSceneChangesAndASecondOneRemovesItself) {
    AudioExecutor* executor = AudioExecutor::instance();
    EXPECT_EQ(AudioExecutor::instance(), executor);
    GameObject* other = GameObject::Create("other");
    other->AddComponent<AudioExecutor>();
    // A Ref reads as null once its object is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    Ref<GameObject> otherRef = other;
    Engine::RunFrames(1);
    EXPECT_FALSE(otherRef);
    SceneManager::RegisterBuilder("next", [](Scene&) {});
    SceneManager::LoadScene("next");
    Engine::RunFrames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "next");
    EXPECT_EQ(AudioExecutor::instance(), executor);
    EXPECT_EQ(GameObject::Find("AudioManagerV2"), executor->gameObject());
}

TEST_F(AudioManagerTest, TheSameMusicKeepsPlayingUnlessItIsFadingOut) {
    AudioManagerV2::Play(Clip("lobby"), AudioKind::Music, true);
    // Four frames are 1 s, well past the fade-in. A restart would therefore show up below as a
    // lower volume or an earlier position.
    Engine::RunFrames(4);
    AudioSource* source = Current(Music());
    const float position = source->time();
    ASSERT_GT(position, 0.0f);

    AudioManagerV2::Play(Clip("lobby"), AudioKind::Music, true);
    EXPECT_EQ(Current(Music()), source);
    EXPECT_EQ(source->time(), position);
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(Music().sources().size(), 1u);

    // Asked for again while it fades out, it starts anew instead of dying with the fade.
    CSAudio::StopMusic();
    // One frame into a two-frame fade-out, so the music is still playing but already on its way to
    // being stopped.
    Engine::RunFrames(1);
    AudioManagerV2::Play(Clip("lobby"), AudioKind::Music, true);
    // Six frames are 1.5 s, time enough for the old fade to end and for the new one to reach full
    // volume. Only the new play may be left in the list.
    Engine::RunFrames(6);
    ASSERT_NE(Current(Music()), nullptr);
    EXPECT_TRUE(Current(Music())->isPlaying());
    EXPECT_EQ(Current(Music())->volume(), 1.0f);
    EXPECT_EQ(ClipsOf(Music()), (std::vector<std::string>{"lobby"}));
}

TEST_F(AudioManagerTest, SoundsPlayAtFullVolumeOnTheirOwnSourcesAndReuseFinishedOnes) {
    AudioManagerV2::Play(Clip("coin", 1), AudioKind::Sound, false);
    AudioManagerV2::Play(Clip("bell", 3), AudioKind::Sound, false);
    ASSERT_EQ(Sound().sources().size(), 2u);
    AudioSource* coin = Sound().sources()[0].Get();
    AudioSource* bell = Sound().sources()[1].Get();
    EXPECT_NE(coin, bell);
    EXPECT_EQ(coin->volume(), 1.0f);
    EXPECT_FALSE(coin->loop);
    EXPECT_EQ(coin->gameObject()->name(), "Sound");

    Engine::RunFrames(6);  // the coin has ended, the bell plays on
    EXPECT_FALSE(coin->isPlaying());
    AudioManagerV2::Play(Clip("click", 1), AudioKind::Sound, false);
    EXPECT_EQ(Current(Sound()), coin);
    // The list is in order of play, not of creation: the source that held the coin left the list
    // and came back behind the bell's, which is why Current finds it.
    EXPECT_EQ(ClipsOf(Sound()), (std::vector<std::string>{"bell", "click"}));
    EXPECT_EQ(AudioExecutor::sources(AudioKind::Sound).size(), 2u);

    // Stops the sound played last, here the click on the reused source, and leaves older sounds
    // running.
    AudioManagerV2::StopSound();
    EXPECT_FALSE(coin->isPlaying()) << "a sound stops at once";
    EXPECT_TRUE(bell->isPlaying());
}

TEST_F(AudioManagerTest, OnlyMusicAndSoundArePlayedByPlayWhilePlayV2TakesOtherKindsAsSounds) {
    // A value that is neither Music nor Sound. Play ignores it for a clip and for a path alike,
    // while PlayV2 hands the clip to the sound player and keeps the loop flag.
    const auto other = static_cast<AudioKind>(0);
    AudioManagerV2::Play(Clip("x"), other, false);
    AudioManagerV2::Play("Sound/click", other);
    Engine::RunFrames(1);
    EXPECT_TRUE(played_.empty());

    IAudioPlayer* player = AudioManagerV2::PlayV2(Clip("x"), other, true);
    EXPECT_EQ(player, &Sound());
    ASSERT_NE(Current(Sound()), nullptr);
    EXPECT_TRUE(Current(Sound())->loop);
    EXPECT_EQ(AudioManagerV2::PlayV2(Clip("m"), AudioKind::Music, false), &Music());
}

TEST_F(AudioManagerTest, SwitchesPersistAndMuteOnlySourcesInUse) {
    EXPECT_TRUE(AudioManagerV2::MusicOn());
    EXPECT_TRUE(AudioManagerV2::SoundOn());

    AudioManagerV2::Play(Clip("lobby"), AudioKind::Music, true);
    AudioManagerV2::Play(Clip("bell", 5), AudioKind::Sound, false);
    // Played last so that it remains the current sound after it has ended; the SetPaused step
    // further down acts on the current source.
    AudioManagerV2::Play(Clip("coin", 1), AudioKind::Sound, false);
    AudioSource* music = Current(Music());
    AudioSource* bell = Sound().sources()[0].Get();
    AudioSource* coin = Sound().sources()[1].Get();
    Engine::RunFrames(6);  // the coin has ended and is idle
    ASSERT_TRUE(AudioPlayer::IsIdle(*coin));

    AudioManagerV2::SetSoundOn(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("AudioManagerV2_SoundOn", -1), 0);
    EXPECT_FALSE(AudioManagerV2::SoundOn());
    EXPECT_TRUE(bell->mute);
    EXPECT_FALSE(coin->mute) << "idle sources are left alone";
    EXPECT_FALSE(music->mute) << "the sound switch does not touch music";
    EXPECT_TRUE(Sound().mute());

    // An ended clip played again through paused still obeys the switch.
    ASSERT_EQ(Current(Sound()), coin);
    // Resuming an ended clip starts it again. The switch passed this source by while it was idle,
    // so the mute has to be applied at this point or the coin would be heard.
    Sound().SetPaused(false);
    EXPECT_TRUE(coin->isPlaying());
    EXPECT_TRUE(coin->mute);

    AudioManagerV2::SetMusicOn(false);
    AudioManagerV2::Play(Clip("game"), AudioKind::Music, true);
    AudioSource* game = Current(Music());
    EXPECT_TRUE(game->mute) << "a switched-off kind plays silently";
    // Muted music keeps running: its position moves on during these frames, and switching music on
    // again only lifts the mute, without a restart or a jump.
    Engine::RunFrames(4);
    const float position = game->time();
    AudioManagerV2::SetMusicOn(true);
    EXPECT_FALSE(game->mute);
    EXPECT_EQ(game->time(), position);
    EXPECT_TRUE(game->isPlaying());

    // The store keeps them for the next run.
    PlayerPrefs::Close();
    // Opening the same file again shows what was stored: music was switched back on before the
    // close, sound was left off.
    ASSERT_TRUE(PlayerPrefs::Open(folder_ / "prefs.sqlite"));
    EXPECT_TRUE(AudioManagerV2::MusicOn());
    EXPECT_FALSE(AudioManagerV2::SoundOn());
}

TEST_F(AudioManagerTest, StopByClipNameStopsEverySourceOfThatClip) {
    IAudioPlayer* player = AudioManagerV2::PlayV2(Clip("spin"), AudioKind::Sound, true);
    AudioManagerV2::PlayV2(Clip("spin"), AudioKind::Sound, true);
    AudioManagerV2::PlayV2(Clip("win"), AudioKind::Sound, false);
    Engine::RunFrames(1);
    // Both looping sources of the clip leave the list, not just the one that this player started
    // last.
    player->Stop("spin");
    EXPECT_EQ(ClipsOf(Sound()), (std::vector<std::string>{"win"}));
    // Stopped sources stay in the pool with their clip still set, so each one can be told apart by
    // name.
    for (const auto& source : AudioExecutor::sources(AudioKind::Sound))
        EXPECT_EQ(source->isPlaying(), source->clip()->name() == "win");
}

TEST_F(AudioManagerTest, PausedAndTimeFollowTheCurrentSource) {
    // Gives a player of its own, apart from the shared sound player, that has no source until its
    // first Play.
    IAudioPlayer* fresh = AudioManagerV2::GetAudioPlayer(AudioKind::Sound, false);
    ASSERT_NE(fresh, &Sound());
    EXPECT_TRUE(fresh->paused()) << "a player that never played";
    EXPECT_EQ(fresh->time(), 0.0f);
    fresh->SetPaused(false);  // nothing to resume
    fresh->Play(Clip("loop", 4), false, false);
    Engine::RunFrames(2);
    fresh->SetPaused(true);
    EXPECT_TRUE(fresh->paused());
    // The position must stand still over the next two frames, or the pause would have stopped only
    // the sound and not the clip's progress.
    const float position = fresh->time();
    Engine::RunFrames(2);
    EXPECT_EQ(fresh->time(), position);
    fresh->SetPaused(false);
    EXPECT_FALSE(fresh->paused());
    fresh->SetTime(1.0f);
    EXPECT_EQ(fresh->time(), 1.0f);

    // Dispose also ends the loads it started.
    AudioDataHooks::LoadBundle = [](const std::string&, int32_t, std::vector<std::string>,
                                    std::shared_ptr<Any> mainData) -> Coroutine {
        // Holds the load back past the Dispose call below. If the load were not ended with the
        // player, the clip would arrive in the next frames and be recorded as played.
        co_yield nullptr;
        *mainData = Any(Clip("late"));
    };
    fresh->Play("Sound/late", 2, false, false);
    auto* disposed = static_cast<AudioPlayer*>(fresh);
    disposed->Dispose();
    Engine::RunFrames(2);
    EXPECT_EQ(std::count(played_.begin(), played_.end(), "late"), 0);
    EXPECT_FALSE(disposed->isUsed);
    EXPECT_TRUE(disposed->sources().empty());
    EXPECT_EQ(AudioManagerV2::GetAudioPlayer(AudioKind::Sound, false), fresh) << "a disposed player is reused";
    // The reuse check above took the player again, so it is given back.
    disposed->Dispose();
}

TEST_F(AudioManagerTest, PlayByPathTriesTheStorageCacheThenResourcesThenABundle) {
    std::vector<std::string> bundleRequests;
    std::map<std::string, std::shared_ptr<AudioClip>> bundles{{"Sound/jackpot", Clip("jackpot")}};
    // Notes each request as key, version and first object key, then delivers a frame later. For a
    // key missing from the map mainData stays empty, as for a bundle without the clip.
    AudioDataHooks::LoadBundle = [&](const std::string& key, int32_t version, std::vector<std::string> objectKeys,
                                     std::shared_ptr<Any> mainData) -> Coroutine {
        bundleRequests.push_back(key + " v" + std::to_string(version) + " " + objectKeys.at(0));
        co_yield nullptr;  // a download takes a frame at least
        if (auto it = bundles.find(key); it != bundles.end()) *mainData = Any(it->second);
    };
    // The cache is looked up by key and version together. The second entry is found but holds the
    // number 42 instead of a clip, so it must not be played and the search has to go on.
    std::map<std::string, Any> storage{{"Sound/cached v3", Any(Clip("cached"))}, {"Sound/odd v1", Any(42)}};
    AudioDataHooks::GetFromDataStorage = [&](const std::string& key, int32_t version) {
        auto it = storage.find(key + " v" + std::to_string(version));
        return it == storage.end() ? Any() : it->second;
    };

    AudioManagerV2::Play("Sound/click.mp3", AudioKind::Sound);  // built-in resource, at once
    // The extension is cut off before the lookup: this path with version 3 is found under
    // "Sound/cached v3".
    AudioManagerV2::Play("Sound/cached.wav", 3, AudioKind::Sound);
    AudioManagerV2::Play("Music/lobby", AudioKind::Music);
    EXPECT_EQ(played_, (std::vector<std::string>{"click", "cached", "lobby"}));
    EXPECT_TRUE(Current(Music())->loop);
    EXPECT_EQ(Current(Music())->clip()->length(), 8.0f);
    EXPECT_TRUE(bundleRequests.empty());

    played_.clear();
    AudioManagerV2::Play("Sound/jackpot.ogg", AudioKind::Sound);  // no resource: the bundle
    AudioManagerV2::Play("Sound/click", 2, AudioKind::Sound);     // above version 1: bundle only
    AudioManagerV2::Play("Sound/odd", AudioKind::Sound);          // not a clip in the cache
    AudioManagerV2::Play("", AudioKind::Sound);
    EXPECT_TRUE(played_.empty());
    // A call without a version asks for version 1, and the object key is the last part of the
    // path: "Sound/jackpot.ogg" becomes key "Sound/jackpot", object "jackpot". The empty path
    // requests nothing.
    EXPECT_EQ(bundleRequests,
              (std::vector<std::string>{"Sound/jackpot v1 jackpot", "Sound/click v2 click", "Sound/odd v1 odd"}));
    Engine::RunFrames(2);
    EXPECT_EQ(played_, (std::vector<std::string>{"jackpot"})) << "what no source has plays nothing";
}

TEST_F(AudioManagerTest, PlayByPathWithoutDataLayerUsesResourcesOnly) {
    // A resource that exists but cannot be parsed counts as no clip: it must neither throw nor
    // stop the later calls from playing.
    WriteResource("Sound/broken.json", "{not json");
    AudioManagerV2::Play("Sound/missing", AudioKind::Sound);
    AudioManagerV2::Play("Sound/broken", AudioKind::Sound);
    AudioManagerV2::Play("Sound/click", AudioKind::Sound);
    Engine::RunFrames(1);
    EXPECT_EQ(played_, (std::vector<std::string>{"click"}));
}

TEST_F(AudioManagerTest, FadeTimesComeFromTheConfigResource) {
    WriteResource("AudioConfig.json", R"({"PlayFadeInTime": 1.0, "StopFadeOutTime": 0.25})");
    EXPECT_EQ(AudioConfig::instance()->PlayFadeInTime, 1.0f);
    EXPECT_EQ(AudioConfig::instance()->StopFadeOutTime, 0.25f);
    AudioManagerV2::Play(Clip("a"), AudioKind::Music, true);
    // A fade-in of 1.0 s takes four frames, so after three the volume is still below full. The 0.5
    // s used without a config would have ended by now.
    Engine::RunFrames(3);
    EXPECT_LT(Current(Music())->volume(), 1.0f);

    // A wrong root, a fade time of the wrong type and text that breaks off each give null, not a
    // config that is partly filled in.
    for (const char* text : {"[1]", R"({"PlayFadeInTime": "slow"})", "{"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AudioConfig::FromResource(text), nullptr);
    }
}

class CSAudioTest : public AudioManagerTest {
protected:
    // The base SetUp sets the row hook to null, so it has to run before the hook is assigned here.
    void SetUp() override {
        AudioManagerTest::SetUp();
        // Each row has an optional path and a fractional type, where 1 plays as a sound and 2 as
        // music. Rows 1002 to 1006 must stay silent: the word "null", an empty path, type 3, no
        // path at all and a type that is not a number.
        rows_ = {{1001, {"Sound/click.mp3", 1.0f}},
                 {2, {"Music/lobby", 2.7f}},
                 {1002, {"null", 1.0f}},
                 {1003, {"", 1.0f}},
                 {1004, {"Sound/click", 3.0f}},
                 {1005, {std::nullopt, 1.0f}},
                 {1006, {"Sound/click", NAN}}};
        // A missing row gives no value at all, which differs from row 1005, where the row exists
        // and only its path is absent.
        CSAudioHooks::GetSoundRow = [this](int32_t id) -> std::optional<CSAudioHooks::SoundRow> {
            auto it = rows_.find(id);
            if (it == rows_.end()) return std::nullopt;
            return it->second;
        };
    }
    std::map<int32_t, CSAudioHooks::SoundRow> rows_;
};

TEST_F(CSAudioTest, PlayLooksTheClipUpByIdOnceTheTablesAreLoaded) {
    CSAudio::Play(AudioID::CLICK);
    Engine::RunFrames(1);
    EXPECT_TRUE(played_.empty()) << "tables not loaded";

    // Until this hook is set and returns true, Play drops the request; the click asked for above
    // is not kept for later.
    CSAudioHooks::IsTablesLoaded = [] { return true; };
    for (AudioID silent : {AudioID::CANCEL, AudioID::COIN_FLY_LOING, AudioID::COIN_FLY_SHORT, AudioID::COIN_SCORING,
                           AudioID::CASE_OPEN, AudioID::OPEN_SHOP_PANEL})
        CSAudio::Play(silent);
    Engine::RunFrames(1);
    EXPECT_TRUE(played_.empty()) << "\"null\", empty or absent paths, other types and missing rows";

    CSAudio::Play(AudioID::CLICK);
    CSAudio::Play(AudioID::LOBBY);  // type 2.7 truncates to music
    EXPECT_EQ(played_, (std::vector<std::string>{"click", "lobby"}));
    EXPECT_FALSE(Current(Sound())->loop);
    EXPECT_TRUE(Current(Music())->loop);

    CSAudio::StopMusic();
    // Covers the two-frame fade-out; only after it does the source leave the player's list.
    Engine::RunFrames(3);
    EXPECT_TRUE(Music().sources().empty());

    played_.clear();
    // The coroutine starts suspended: creating it plays nothing, and the first MoveNext plays the
    // clip and runs to the end, hence false.
    auto routine = CSAudio::EnumeratorPlay(AudioID::CLICK);
    EXPECT_TRUE(played_.empty());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(played_, (std::vector<std::string>{"click"}));
}

TEST_F(CSAudioTest, GameMusicSetsBothSwitchesAndTheListenerOnlyInAGame) {
    CSAudioHooks::IsTablesLoaded = [] { return true; };
    CSAudio::Play(AudioID::LOBBY);
    CSAudio::Play(AudioID::CLICK);
    // One call stores both switches and mutes the music and the sound already playing. The
    // listener is left alone while the in-game hook is unset.
    CSAudio::SetGameMusic(false);
    EXPECT_FALSE(CSAudio::GameMusic());
    EXPECT_EQ(PlayerPrefs::GetInt("AudioManagerV2_MusicOn", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AudioManagerV2_SoundOn", -1), 0);
    EXPECT_TRUE(Current(Music())->mute);
    EXPECT_TRUE(Current(Sound())->mute);
    EXPECT_EQ(AudioListener::volume(), 1.0f) << "in the lobby";

    bool inGame = true;
    CSAudioHooks::IsLobbyInGame = [&] { return inGame; };
    // The switch is already off, yet the listener still goes to 0: whether a game is running is
    // asked on each call, not just when the value changes.
    CSAudio::SetGameMusic(false);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    CSAudio::SetGameMusic(true);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(CSAudio::GameMusic());
    EXPECT_FALSE(Current(Music())->mute);
}

TEST_F(CSAudioTest, DelayedSoundsPlayEachPathOnceAtTheEndOfTheFrameWhileConnected) {
    CSAudio::PlayDelay(AudioID::CLICK);
    Engine::RunFrames(1);
    EXPECT_TRUE(played_.empty()) << "the transport is never connected in the live app";
    // The frame empties the queue even though nothing was played, so the click does not turn up
    // once a connection exists.
    EXPECT_TRUE(CSAudio::delayQueue().empty());

    CSAudioHooks::IsConnectToServer = [] { return true; };
    for (int i = 0; i < 3; ++i) CSAudio::PlayDelay(AudioID::CLICK);
    CSAudio::PlayDelay(AudioID::LOBBY);  // always as a sound
    CSAudio::PlayDelay(AudioID::COIN_FLY_LOING);
    CSAudio::PlayDelay(AudioID::OPEN_SHOP_PANEL);  // no row
    // Six calls leave two entries: the three clicks share one path, and the last two ids add
    // nothing. Paths are queued as the row has them, with the extension.
    EXPECT_EQ(CSAudio::delayQueue(), (std::vector<std::string>{"Sound/click.mp3", "Music/lobby"}));
    EXPECT_TRUE(played_.empty());
    Engine::RunFrames(1);
    EXPECT_EQ(played_, (std::vector<std::string>{"click", "lobby"}));
    EXPECT_TRUE(CSAudio::delayQueue().empty());
    // The lobby's row is of the music type, but from the queue it plays on the sound player, so
    // the music player stays empty.
    EXPECT_TRUE(Music().sources().empty());
    EXPECT_EQ(ClipsOf(Sound()), (std::vector<std::string>{"click", "lobby"}));
}

}  // namespace
