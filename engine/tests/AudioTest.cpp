/*
 * Drives the audio engine one frame at a time and checks when clips end, where the play position
 * stands and how loud a source is. The fixture records two streams of text: events, from an
 * observer on AudioSystem, and endings, from a listener that MakeSource puts on every source it
 * makes. Clips are built from a length and a sample rate, so timing follows from the frame clock
 * alone. The later tests load clip and mixer descriptions from bundles, prefabs and JSON, and
 * check decibel sums and the place named by error messages.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// 0.25 s frames (EngineFixture), so clip lengths in quarters end on whole frames.
class AudioTest : public enginetest::EngineFixture {
protected:
    // The observer is added after the reset, so that the reset cannot drop it. Its lambda captures
    // the fixture, which must therefore outlive the observer's use.
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Reset();
        observer = AudioSystem::AddObserver([this](const AudioEvent& event) { events.push_back(Describe(event)); });
    }
    // Audio is reset before the engine, in the reverse order of SetUp.
    void TearDown() override {
        AudioSystem::Reset();
        EngineFixture::TearDown();
    }

    static std::string Describe(const AudioEvent& event) {
        // Indexed by the numeric value of the event kind, so the texts must keep the order of that
        // enum. A kind added to it needs a text here at the same position.
        static const char* const kinds[] = {"Play", "OneShot", "Ended", "Stop", "Pause", "UnPause"};
        return std::string(kinds[static_cast<int>(event.kind)]) + ":" + event.clipName;
    }

    // The recording listener is the first one on the source, so an end is written down before a
    // listener added by a test can replay, throw or destroy. The source belongs to its game
    // object, and callers get a plain pointer.
    AudioSource* MakeSource(const std::shared_ptr<AudioClip>& clip, const char* name = "Speaker") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->onClipEnded.AddListener([this](AudioSource&, const std::shared_ptr<AudioClip>& ended) {
            endings.push_back(ended->name() + "@" + std::to_string(Time::frameCount()));
        });
        return source;
    }

    static std::shared_ptr<AudioClip> Clip(const char* name, double seconds, int32_t frequency = 44100) {
        // Rounds to the nearest sample so that a product just below a whole number does not lose
        // one: 0.3 s at 44100 Hz gives 13230 samples per channel.
        return AudioClip::Create(name, static_cast<int32_t>(std::lround(seconds * frequency)), 2, frequency);
    }

    int32_t observer = 0;
    std::vector<std::string> events;
    std::vector<std::string> endings;  // "<clip>@<frame>"
};

// One timing case. The expected frame is delay plus length divided by the size of the pitch,
// divided by the step and rounded up: (0.5 + 1.0) / 0.25 = 6, and 0.3 / 0.25 = 1.2 gives 2.
struct EndRow {
    const char* what;
    double length;
    float pitch;
    float delay;
    float step;
    int32_t endFrame;
};

TEST_F(AudioTest, AClipEndsOnTheFrameItsLengthHasElapsed) {
    // The last rows use steps that a float cannot hold exactly. Fifty steps of 0.02 sum to
    // slightly less than 1.0, yet the clip has to end on frame 50 and not 51, so the end test
    // needs a little tolerance.
    const EndRow rows[] = {
        {"plain", 1.0, 1, 0, 0.25f, 4},
        {"pitch 2 ends in half the time", 1.0, 2, 0, 0.25f, 2},
        {"pitch 0.5 takes twice as long", 1.0, 0.5f, 0, 0.25f, 8},
        {"negative pitch runs backwards for as long", 1.0, -1, 0, 0.25f, 4},
        {"delayed by half a second", 1.0, 1, 0.5f, 0.25f, 6},
        {"length between frames ends on the next", 0.3, 1, 0, 0.25f, 2},
        {"sixtieths add up to a whole second", 1.0, 1, 0, 1.0f / 60, 60},
        {"a tenth-second clock", 2.5, 1, 0, 0.1f, 25},
        {"fiftieths sum a little under a second", 1.0, 1, 0, 0.02f, 50},
    };
    for (const EndRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Restarts the engine with the row's clock. The expected frames count from zero, so the
        // frame count has to start again for each row, and endings recorded by the row before are
        // cleared with it.
        enginetest::ResetEngine(row.step, row.step);
        endings.clear();
        AudioSource* source = MakeSource(Clip("tone", row.length));
        source->SetPitch(row.pitch);
        if (row.delay > 0) {
            source->PlayDelayed(row.delay);
        } else {
            source->Play();
        }
        // Stopping one frame short and then taking a single step pins the end to one exact frame;
        // a clip ending early or late fails one of the two checks.
        Engine::RunFrames(row.endFrame - 1);
        EXPECT_TRUE(source->isPlaying()) << "the frame before the end, also during a delay";
        EXPECT_TRUE(endings.empty());
        Engine::Tick();
        EXPECT_EQ(endings, std::vector<std::string>{"tone@" + std::to_string(row.endFrame)});
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0f) << "a clip that ended goes back to the start";
        // Ten more frames show that the end is reported once and that the clip does not start
        // again.
        Engine::RunFrames(10);
        EXPECT_EQ(endings.size(), 1u);
    }
}

// Starts the clip from a fixed step, which runs before the audio step of the same frame.
class FixedStepStarter : public Behaviour {
public:
    AudioSource* source = nullptr;

protected:
    void FixedUpdate() override {
        // Limited to the first frame, since a Play on every fixed step would keep restarting the
        // clip.
        if (source && Time::frameCount() == 1) source->Play();
    }
};

TEST_F(AudioTest, PlayDuringAFrameCountsFromTheNextFrameAndMayReplayFromItsEnd) {
    AudioSource* source = MakeSource(Clip("chime", 1.0));
    source->gameObject()->AddComponent<FixedStepStarter>()->source = source;
    int replays = 0;
    // Only the first end replays; without the counter the clip would go on forever.
    source->onClipEnded.AddListener([&replays](AudioSource& ended, const std::shared_ptr<AudioClip>&) {
        if (replays++ == 0) ended.Play();
    });
    Engine::RunFrames(12);
    // Play came during frame 1, so that frame does not count: the four frames 2 to 5 make up the
    // second. The replay from the end notice of frame 5 likewise counts from frame 6 and ends on
    // 9. The three remaining frames would show a third end.
    EXPECT_EQ(endings, (std::vector<std::string>{"chime@5", "chime@9"}));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PositionAdvancesWithScaledTimeAndWaitsOutADelay) {
    AudioSource* source = MakeSource(Clip("music", 4.0));
    source->PlayDelayed(0.5f);
    // The delay of 0.5 s uses up these two frames. The source already counts as playing, but its
    // position stays at 0.
    Engine::RunFrames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // Half a second at 44100 Hz is 22050 samples.
    EXPECT_EQ(source->timeSamples(), 22050);

    Time::SetTimeScale(0.5f);
    Engine::RunFrames(2);
    // At half speed a frame adds 0.125 s, so two frames take the position from 0.5 to 0.75.
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    Time::SetTimeScale(0.0f);
    Engine::RunFrames(3);
    EXPECT_FLOAT_EQ(source->time(), 0.75f) << "time scale 0 holds the position";
}

TEST_F(AudioTest, LoopingClipWrapsAndNeverEnds) {
    AudioSource* source = MakeSource(Clip("loop", 1.0));
    source->loop = true;
    source->Play();
    Engine::RunFrames(5);
    // Five frames are 1.25 s, so the position wraps and keeps the 0.25 s beyond the end.
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_TRUE(source->isPlaying());
    // Forty more frames are ten whole passes, so the position is again 0.25 s and no end has been
    // reported.
    Engine::RunFrames(40);
    EXPECT_TRUE(endings.empty());
    EXPECT_TRUE(source->isPlaying());

    source->loop = false;  // the pass under way is the last
    // The current pass has 0.75 s left, which is three frames, so the clip ends on frame 48, after
    // twelve full passes.
    Engine::RunFrames(3);
    EXPECT_EQ(endings, std::vector<std::string>{"loop@48"});
}

TEST_F(AudioTest, PauseKeepsThePositionAndPlayRestartsOrResumes) {
    AudioSource* source = MakeSource(Clip("song", 1.0));
    source->Play();
    Engine::RunFrames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The clip would have ended during these six frames had the pause not held it at 0.5 s.
    Engine::RunFrames(6);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    EXPECT_TRUE(endings.empty());

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Engine::Tick();
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Pause();
    source->Play();  // on a paused source: resumes
    Engine::Tick();
    // Two frames ran before the pause, six during it, and one after each of the two resumes. That
    // makes frame 10, with exactly 1.0 s played.
    EXPECT_EQ(endings, std::vector<std::string>{"song@10"});

    source->Play();
    Engine::RunFrames(2);
    source->Play();  // on a playing source: from the start
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Engine::Tick();
    source->SetTime(0.5f);
    source->Play();  // unless a position was set: from there
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // The seek replaces the position at once, and the next frame adds 0.25 s to it.
    source->SetTime(0.25f);  // a seek while playing
    Engine::Tick();
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    Engine::RunFrames(8);
    EXPECT_EQ(endings.size(), 1u) << "Stop is not an end";

    // Stop had put the position back to 0. Setting 0.75 leaves a single frame to play, so the clip
    // ends on frame 23.
    source->SetTime(0.75f);  // set while stopped: Play starts there
    source->Play();
    Engine::Tick();
    EXPECT_EQ(endings.back(), "song@23");
    // Play on a paused source is reported as UnPause, while Play on a playing one is reported as
    // Play again, with no Stop in between. Seeking leaves no event.
    EXPECT_EQ(events, (std::vector<std::string>{"Play:song", "Pause:song", "UnPause:song", "Pause:song", "UnPause:song",
                                                "Ended:song", "Play:song", "Play:song", "Play:song", "Stop:song",
                                                "Play:song", "Ended:song"}));
}

TEST_F(AudioTest, ListenerPauseHoldsAllButTheSourcesThatIgnoreIt) {
    AudioSource* music = MakeSource(Clip("music", 2.0), "Music");
    AudioSource* menu = MakeSource(Clip("menu", 2.0), "Menu");
    menu->ignoreListenerPause = true;
    music->Play();
    menu->Play();
    Engine::Tick();
    AudioListener::SetPause(true);
    Engine::RunFrames(4);
    // The four paused frames add a full second to menu and nothing to music, which then goes on
    // from 0.25 s.
    EXPECT_FLOAT_EQ(music->time(), 0.25f);
    EXPECT_TRUE(music->isPlaying()) << "a listener pause does not stop the source";
    EXPECT_FLOAT_EQ(menu->time(), 1.25f);
    AudioListener::SetPause(false);
    Engine::Tick();
    EXPECT_FLOAT_EQ(music->time(), 0.5f);
}

TEST_F(AudioTest, OneShotsPlayAlongsideTheMainClip) {
    auto click = Clip("click", 0.5);
    AudioSource* source = MakeSource(Clip("music", 1.0));
    source->SetVolume(0.5f);
    source->PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot counts as playing";
    // The one-shot's own scale is multiplied by the source volume: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(source->oneShotVolumes(), std::vector<float>{0.25f});
    Engine::RunFrames(2);
    EXPECT_EQ(endings, std::vector<std::string>{"click@2"});
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f) << "the main clip's position is untouched";

    source->Play();
    Engine::Tick();
    // The same clip is started twice and both copies run side by side, so the end is reported
    // twice on frame 5. The main clip started on frame 2 and goes on to frame 6.
    source->PlayOneShot(click);
    source->PlayOneShot(click);
    EXPECT_EQ(source->oneShotClips().size(), 2u);
    Engine::RunFrames(3);
    EXPECT_EQ(endings, (std::vector<std::string>{"click@2", "click@5", "click@5", "music@6"}));

    source->PlayOneShot(click);
    source->Stop();  // stops one-shots too, without an end
    Engine::RunFrames(4);
    EXPECT_EQ(endings.size(), 4u);
    EXPECT_TRUE(source->oneShotClips().empty());

    // Only the first two events are compared: a one-shot is announced as OneShot and not as Play,
    // but ends like any other clip.
    const std::vector<std::string> started(events.begin(), events.begin() + 2);
    EXPECT_EQ(started, (std::vector<std::string>{"OneShot:click", "Ended:click"}));
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEnableAndGoingInactiveStops) {
    GameObject* holder = GameObject::Create("Holder");
    // Made inactive before the source is added, so that play on awake cannot start before a clip
    // is set.
    holder->SetActive(false);
    auto* source = holder->AddComponent<AudioSource>();
    source->SetClip(Clip("intro", 1.0));
    source->Play();  // inactive: refused
    EXPECT_FALSE(source->isPlaying());

    holder->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Engine::RunFrames(2);
    holder->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // Three frames are 0.75 s, so a restarted clip is still playing. Had it gone on from the
    // earlier 0.5 s, it would have ended by now.
    holder->SetActive(true);  // from the start again
    Engine::RunFrames(3);
    EXPECT_TRUE(source->isPlaying());

    source->playOnAwake = false;
    // Disabling stops the source just as going inactive does, and enabling starts nothing once
    // playOnAwake is off. The event list therefore ends with a Stop.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"Play:intro", "Stop:intro", "Play:intro", "Stop:intro"}));
}

TEST_F(AudioTest, SourcesAreRegisteredAndCopiedWithTheirSettings) {
    const TypeInfo* type = TypeRegistry::Find("engine.AudioSource");
    ASSERT_NE(type, nullptr);
    for (const char* field : {"clip", "volume", "pitch", "loop", "mute", "playOnAwake", "spatialBlend", "priority",
                              "outputAudioMixerGroup", "ignoreListenerPause"})
        EXPECT_NE(type->FindField(field), nullptr) << field;
    EXPECT_NE(TypeRegistry::Find("engine.AudioListener"), nullptr);

    // The three values are the group's name, its parent (empty for the root) and its volume in dB.
    auto mixer = AudioMixer::Create("Mix", {{"Master", "", -20}});
    GameObject* prefab = GameObject::CreateTemplate("Jingle");
    auto* original = static_cast<AudioSource*>(prefab->AddComponent("engine.AudioSource"));
    ASSERT_NE(original, nullptr);
    // Sets the clip through the registered field and not through SetClip, to show that reflection
    // reaches the same value that the copy later reads.
    type->FindField("clip")->Set(original, Any(Clip("jingle", 1.0)));
    type->FindField("volume")->Set(original, Any(0.5f));
    original->loop = true;
    original->outputAudioMixerGroup = mixer->FindMatchingGroups("Master").front();
    // Added only to show that it stays behind: settings are copied to the instance, but runtime
    // listeners are not.
    original->onClipEnded.AddListener([](AudioSource&, const std::shared_ptr<AudioClip>&) {});

    GameObject* copy = Object::Instantiate(*prefab);
    auto* source = copy->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying()) << "play on awake";
    EXPECT_TRUE(source->loop);
    // The copy shares the clip object and does not duplicate it.
    EXPECT_EQ(source->clip(), original->clip());
    // -20 dB is a factor of 0.1, which times the volume of 0.5 gives 0.05. The mixer group was
    // therefore copied as well.
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.05f);
    EXPECT_EQ(source->onClipEnded.GetListenerCount(), 0);
    EXPECT_FALSE(original->isPlaying()) << "a template never plays";
}

TEST_F(AudioTest, CallbacksRunInErrorBoundariesAndMayDestroyTheirSource) {
    engine::LogCapture log;
    // At 0.25 s the clip lasts exactly one frame, so a single Tick brings its end.
    AudioSource* source = MakeSource(Clip("boom", 0.25));
    source->onClipEnded.AddListener(
        [](AudioSource&, const std::shared_ptr<AudioClip>&) { throw std::runtime_error("listener failed"); });
    int later = 0;
    source->onClipEnded.AddListener([&later](AudioSource&, const std::shared_ptr<AudioClip>&) { ++later; });
    AudioSystem::AddObserver([](const AudioEvent&) { throw std::runtime_error("observer failed"); });
    source->Play();
    Engine::Tick();
    EXPECT_EQ(endings, std::vector<std::string>{"boom@1"});
    // The exception of the listener before it was logged, and the rest of the list still ran.
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains("listener failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("observer failed", LogLevel::Error));

    // A listener that destroys the source at once: later listeners of that source are skipped.
    AudioSource* doomed = MakeSource(Clip("last", 0.25), "Doomed");
    doomed->onClipEnded.AddListener(
        [](AudioSource& ended, const std::shared_ptr<AudioClip>&) { Object::DestroyImmediate(ended.gameObject()); });
    int afterDestroy = 0;
    doomed->onClipEnded.AddListener(
        [&afterDestroy](AudioSource&, const std::shared_ptr<AudioClip>&) { ++afterDestroy; });
    doomed->Play();
    // This one-shot is due to end in the same frame as the main clip. The source may be destroyed
    // halfway through that frame's work, so nothing may touch it afterwards or keep it in the list
    // of active sources.
    doomed->PlayOneShot(Clip("tail", 0.25));
    Engine::RunFrames(3);
    EXPECT_EQ(afterDestroy, 0);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_TRUE(AudioSystem::activeSources().empty());
}

TEST_F(AudioTest, PlayClipAtPointLivesAsLongAsTheClip) {
    auto* source = AudioSource::PlayClipAtPoint(Clip("coin", 0.5), Vector3(1, 2, 3), 0.5f);
    ASSERT_NE(source, nullptr);
    GameObject* holder = GameObject::Find("One shot audio");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->position().y, 2.0f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"Play:coin"});
    // The clip lasts two frames. The holder is still there after the first and is gone after the
    // second, without the test destroying it.
    Engine::Tick();
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
    Engine::Tick();
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);

    engine::LogCapture log;
    // A null clip creates no holder to return: the result is null and a warning is logged, with no
    // exception.
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3()), nullptr);
    EXPECT_TRUE(log.Contains("null AudioClip", LogLevel::Warning));
}

// SuperSound is listed before Sound because the lookup test relies on one name containing the
// other. UI sits two levels deep so that volumes can add up along a chain. Spare is exposed
// without a group.
const char kMixerJson[] = R"({"name": "GameMixer",
  "groups": [{"name": "Master"}, {"name": "BGM", "parent": "Master"}, {"name": "Effets", "parent": "Master"},
             {"name": "UI", "parent": "Effets", "volume": -20}, {"name": "SuperSound", "parent": "Master"},
             {"name": "Sound", "parent": "Master"}],
  "exposed": [{"name": "Master", "group": "Master"}, {"name": "BGM", "group": "BGM", "default": -6},
              {"name": "Effets", "group": "Effets"}, {"name": "Spare"}]})";

// Broken and Bad are packed beside the good assets on purpose, since the bundle opens anyway and
// each asset is parsed only when it is loaded.
std::shared_ptr<AssetBundle> AudioBundle() {
    return AssetBundle::LoadFromMemory(
        BundleWriter("sounds")
            .AddAsset("assets/sfx/Click.wav", "AudioClip", "sfx/click.clip.json",
                      std::string(R"({"length": 2.5, "frequency": 22050, "channels": 1})"))
            .AddAsset("assets/sfx/Broken.wav", "AudioClip", "sfx/broken.clip.json",
                      std::string(R"({"length": "long"})"))
            .AddAsset("assets/mixers/Game.mixer", "AudioMixer", "mixers/game.mixer.json", std::string(kMixerJson))
            .AddAsset("assets/mixers/Bad.mixer", "AudioMixer", "mixers/bad.mixer.json",
                      std::string(R"({"groups": [{"name": "Master"}, {"name": "FX", "parent": "Nope"}]})"))
            .Build());
}

TEST_F(AudioTest, ClipAndMixerMetadataLoadFromBundles) {
    auto bundle = AudioBundle();
    auto clip = bundle->LoadAsset<AudioClip>("click");
    ASSERT_TRUE(clip);
    // The clip description holds no name, so the name comes from the asset, with its original
    // capitals. The mixer below has its own name, which takes precedence over "Game".
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    // 2.5 s at 22050 Hz is 55125 samples, counted per channel.
    EXPECT_EQ(clip->samples(), 55125);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);

    auto mixer = bundle->LoadAsset<AudioMixer>("game");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->name(), "GameMixer");
    std::vector<std::string> paths;
    for (const auto& group : mixer->FindMatchingGroups("Sound")) paths.push_back(group->path());
    EXPECT_EQ(paths, (std::vector<std::string>{"Master/SuperSound", "Master/Sound"})) << "a substring of the path";
    // An empty text is part of every path, so all six groups match.
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 6u);
    // The trailing slash leaves out the group Effets itself, whose path ends without one, and
    // matches only its child.
    EXPECT_EQ(mixer->FindMatchingGroups("Effets/").front()->name(), "UI");

    engine::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset<AudioClip>("broken"));
    EXPECT_TRUE(log.Contains("sounds/sfx/broken.clip.json: length", LogLevel::Error));
    EXPECT_FALSE(bundle->LoadAsset<AudioMixer>("bad"));
    EXPECT_TRUE(log.Contains("sounds/mixers/bad.mixer.json: groups[1].parent", LogLevel::Error));
}

TEST_F(AudioTest, PrefabFilesSetSourcesWithClipsAndMixerGroups) {
    // The bundle is kept in a variable while the prefab loads, because the references of the form
    // "sounds:click" name assets inside it.
    auto bundle = AudioBundle();
    const char prefab[] = R"({"root": {"name": "Jukebox", "components": [{"type": "engine.AudioSource", "fields": {
        "clip": {"asset": "sounds:click"}, "volume": 0.5, "loop": true, "ignoreListenerPause": true,
        "outputAudioMixerGroup": {"mixer": {"asset": "sounds:game"}, "group": "UI"}}}]}})";
    std::shared_ptr<GameObject> jukebox = PrefabFile::Load(prefab, "sounds:jukebox.prefab", "sounds");
    GameObject* copy = Object::Instantiate(*jukebox);
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // Both sides are the same shared object, so the reference in the prefab goes through the
    // bundle's single copy of the clip.
    EXPECT_EQ(source->clip(), bundle->LoadAsset<AudioClip>("click"));
    EXPECT_TRUE(source->isPlaying() && source->loop && source->ignoreListenerPause);
    EXPECT_EQ(source->outputAudioMixerGroup->path(), "Master/Effets/UI");
    // UI has -20 dB, a factor of 0.1, and the groups above it have 0 dB, so a volume of 0.5 gives
    // 0.05.
    EXPECT_NEAR(source->effectiveVolume(), 0.05f, 1e-6);

    const char wrongGroup[] = R"({"root": {"name": "J", "components": [{"type": "engine.AudioSource", "fields": {
        "outputAudioMixerGroup": {"mixer": {"asset": "sounds:game"}, "group": "Voices"}}}]}})";
    try {
        PrefabFile::Load(wrongGroup, "sounds:j.prefab", "sounds");
        ADD_FAILURE() << "accepted";
    } catch (const SceneFileError& e) {
        // The message leads to the faulty field inside the component and names the mixer by its
        // own name.
        EXPECT_NE(std::string(e.what()).find("outputAudioMixerGroup.group: mixer \"GameMixer\" has no group matching"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(AudioTest, ExposedParametersDriveGroupVolumes) {
    auto mixer = AudioMixer::FromJson(kMixerJson, "game.mixer.json");
    float value = 1;
    EXPECT_TRUE(mixer->GetFloat("BGM", value));
    EXPECT_FLOAT_EQ(value, -6.0f) << "the default";
    EXPECT_TRUE(mixer->SetFloat("BGM", -80));
    EXPECT_TRUE(mixer->GetFloat("BGM", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    // Clearing removes the value set above, so the parameter falls back to its default of -6 and
    // not to 0.
    EXPECT_TRUE(mixer->ClearFloat("BGM"));
    EXPECT_TRUE(mixer->GetFloat("BGM", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
    EXPECT_TRUE(mixer->SetFloat("Master", 50));
    EXPECT_FLOAT_EQ(mixer->FindMatchingGroups("Master").front()->volume(), 20.0f) << "volumes stay within -80..20 dB";

    // A marker value: a failed GetFloat must leave the caller's variable as it was, which is
    // checked after the failing calls.
    value = 7;
    EXPECT_FALSE(mixer->SetFloat("Music", 0));
    EXPECT_FALSE(mixer->GetFloat("Music", value));
    EXPECT_FALSE(mixer->ClearFloat("Music"));
    // NaN is refused although the parameter exists.
    EXPECT_FALSE(mixer->SetFloat("BGM", std::nanf("")));
    EXPECT_EQ(value, 7.0f);
    // A parameter that drives no group still stores its value and gives it back.
    EXPECT_TRUE(mixer->SetFloat("Spare", 3));
    EXPECT_TRUE(mixer->GetFloat("Spare", value));
    EXPECT_EQ(value, 3.0f);
}

// One case for the volume product. The two dB values are set on the mixer and the rest on the
// source and the listener. A null group means that no mixer is involved.
struct GainRow {
    float masterDb, effetsDb;
    const char* group;
    float volume, listener;
    bool mute;
    float expected;
};

TEST_F(AudioTest, EffectiveVolumeMultipliesVolumeListenerAndGroupChain) {
    auto mixer = AudioMixer::FromJson(kMixerJson, "game.mixer.json");
    AudioSource* source = MakeSource(Clip("fx", 1.0));
    // A level in dB becomes a factor of 10^(dB/20), and the factors along the chain multiply: UI
    // under Effets at -20 dB each gives 0.1 * 0.1 = 0.01. The +20 dB row gives 10 * 0.5 = 5, so
    // the result is not held to 1. At -80 dB the formula would give 0.0001, which is above the
    // tolerance used, so the result must really be 0.
    const GainRow rows[] = {
        {0, 0, nullptr, 1, 1, false, 1},
        {0, 0, nullptr, 0.5f, 0.5f, false, 0.25f},
        {0, 0, "Master", 1, 1, false, 1},
        {-20, 0, "Master", 1, 1, false, 0.1f},
        {-20, 0, "BGM", 1, 1, false, 0.1f * 0.501187f},  // BGM's own default is -6 dB
        {0, -20, "UI", 1, 1, false, 0.01f},              // UI -20 dB under Effets -20 dB
        {20, 0, "Effets", 0.5f, 1, false, 5},
        {-80, 0, "Effets", 1, 1, false, 0},  // -80 dB is off
        {0, 0, "Effets", 1, 0.5f, true, 0},
    };
    for (const GainRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.masterDb << " dB, " << row.effetsDb << " dB, "
                                        << (row.group ? row.group : "no group"));
        // The mixer and the source are shared by the rows, so each row sets every value again.
        ASSERT_TRUE(mixer->SetFloat("Master", row.masterDb));
        ASSERT_TRUE(mixer->SetFloat("Effets", row.effetsDb));
        // Names match anywhere in the path, so "Master" matches every group and "Effets" also
        // matches UI. Taking the first is right because groups come in file order and a parent is
        // listed before its children.
        source->outputAudioMixerGroup = row.group ? mixer->FindMatchingGroups(row.group).front() : nullptr;
        source->SetVolume(row.volume);
        AudioListener::SetVolume(row.listener);
        source->mute = row.mute;
        EXPECT_NEAR(source->effectiveVolume(), row.expected, 1e-5);
    }
    auto group = mixer->FindMatchingGroups("UI").front();
    // Drops the test's own pointer, so that the mixer stays alive only through the group.
    mixer.reset();
    EXPECT_EQ(group->audioMixer()->name(), "GameMixer") << "a group keeps its mixer alive";
}

// A faulty description and the text that must come directly after the file name in the error.
struct MalformedRow {
    const char* text;
    const char* place;
};

TEST_F(AudioTest, MalformedMetadataNamesTheFileAndThePlace) {
    const MalformedRow clips[] = {
        {R"({"length": 1.0,)", "line 1"},
        {R"([1, 2])", "top level"},
        {R"({"frequency": 44100})", "length: missing"},
        {R"({"length": -1})", "length: must be 0 or more"},
        {R"({"length": 1, "frequency": 0})", "frequency: must be at least 1"},
        {R"({"length": 1, "channels": 1.5})", "channels: expected a whole number"},
        {R"({"length": 1, "name": 3})", "name: expected a text"},
    };
    for (const MalformedRow& row : clips) {
        SCOPED_TRACE(row.text);
        try {
            AudioClip::FromJson(row.text, "sfx/bad.clip.json");
            ADD_FAILURE() << "accepted";
        } catch (const AudioAssetError& e) {
            // File name and place are searched for as one text, so the place has to follow the
            // name at once.
            EXPECT_NE(std::string(e.what()).find(std::string("sfx/bad.clip.json: ") + row.place), std::string::npos)
                << e.what();
        }
    }
    // A parent must be listed before its child, so naming B ahead of its own entry is an error. In
    // the last row Master is exposed without any list of groups, and the fault is reported for the
    // second parameter only. A Master group must therefore exist by default, and a group can be
    // driven by only one parameter.
    const MalformedRow mixers[] = {
        {R"({"groups": 3})", "groups: expected a list"},
        {R"({"groups": [{"parent": "Master"}]})", "groups[0].name: missing"},
        {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "groups[1].name: a group named \"A\" is listed already"},
        {R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B"}]})", "groups[0].parent"},
        {R"({"groups": [{"name": "A", "volume": "loud"}]})", "groups[0].volume"},
        {R"({"exposed": [{"name": "X", "group": "Nope"}]})", "exposed[0].group: no group named \"Nope\""},
        {R"({"exposed": [{"name": "X"}, {"name": "X"}]})", "exposed[1].name"},
        {R"({"exposed": [{"name": "X", "group": "Master"}, {"name": "Y", "group": "Master"}]})", "exposed[1].group"},
    };
    for (const MalformedRow& row : mixers) {
        SCOPED_TRACE(row.text);
        try {
            AudioMixer::FromJson(row.text, "mix/bad.mixer.json");
            ADD_FAILURE() << "accepted";
        } catch (const AudioAssetError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("mix/bad.mixer.json: ") + row.place), std::string::npos)
                << e.what();
        }
    }
    // Clips made directly in code refuse zero samples and zero channels too, but with a standard
    // exception, as there is no file to name.
    EXPECT_THROW(AudioClip::Create("empty", 0, 2, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("mono", 10, 0, 44100), std::invalid_argument);
}

}  // namespace
