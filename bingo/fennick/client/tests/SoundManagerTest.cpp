/*
 * Checks the sound manager from three sides: the static table that turns a pattern index into a
 * jingle, the playing rules seen through the manager and the shared service, and the exact log
 * lines of a refusal or a missing clip. The fixture puts one manager on its own object and fills
 * its three lists with clips whose names and lengths tell which slot was used. A test plays
 * something, ticks the engine by fixed frames where time matters, and reads back clip names,
 * volumes or log lines. No test waits on a real clock, so the frame length alone sets how far a
 * fade or a clip has come.
 */
#include "bingo/common/client/views/ITitleSounds.h"
#include "bingo/fennick/client/views/BingoAudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using Korvane::Bingo::Client::ITitleSounds;
using Korvane::Bingo::Client::TitleEffect;
using Korvane::Bingo::Client::TitleMusic;
using Korvane::Bingo::Fennick::BingoAudioManager;
using Effect = BingoAudioManager::AudioEffectEnum;
using Jingle = BingoAudioManager::PatternAudio;
using Music = BingoAudioManager::BGMListEnum;

namespace {

// Fades are counted in frames of this length: the manager's one-second fade needs about 20 of
// them, and the frame counts in the tests below depend on that.
constexpr float kSoundFrame = 0.05f;

// The clip length is given in samples, so 5 seconds become 220500 samples at 44100 Hz.
std::shared_ptr<engine::AudioClip> SoundClip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 44100), 2, 44100, false);
}

// The manager with a clip in every slot of its three lists, on frames of 50 ms.
class FennickSounds : public enginetest::EngineFixture {
protected:
    FennickSounds() : EngineFixture(kSoundFrame) {}
    void SetUp() override {
        EngineFixture::SetUp();
        holder = engine::GameObject::Create("BingoAudioManager");
        // The tests play sounds without a first tick, so they rely on Awake having made the
        // channels by the time this returns.
        sounds = holder->AddComponent<BingoAudioManager>();
        // The lists are filled after the component exists, which works because the manager looks a
        // clip up at the moment it plays. The name carries the slot number, so "music3" proves
        // that slot 3 was chosen.
        for (int i = 0; i < 6; ++i) sounds->BGMClipArray.push_back(SoundClip("music" + std::to_string(i), 20));
        for (int i = 0; i < 10; ++i) sounds->AudioEffectClipArray.push_back(SoundClip("effect" + std::to_string(i), 5));
        // Jingle i lasts 1 + i seconds, so its length alone identifies the slot: 13 seconds can
        // only be slot 12, the last one.
        for (int i = 0; i < 13; ++i)
            sounds->PatternClipClipArray.push_back(SoundClip("jingle" + std::to_string(i), 1 + i));
    }
    void TearDown() override {
        // The holder goes before the engine fixture is torn down. The manager's destructor clears
        // the global instance, so the next test's Awake finds no earlier manager to replace.
        engine::Object::DestroyImmediate(holder);
        EngineFixture::TearDown();
    }
    // Run(10) moves the engine clock by half a second.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Tick();
    }
    std::vector<std::string> Effects() const {
        std::vector<std::string> names;
        for (const auto& clip : sounds->PlayingEffects()) names.push_back(clip->name());
        // Which pool channel took which effect does not matter to the tests, so the names are
        // sorted. Duplicates stay, one name for each channel that sounds.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads the current music channel only. A track that is still fading in sits on the other
    // channel and does not show here until the manager swaps the two.
    std::string Music_() const { return sounds->m_BGMIsPlaying() ? sounds->BGMClip()->name() : ""; }

    engine::GameObject* holder = nullptr;
    BingoAudioManager* sounds = nullptr;
};

}  // namespace

// A won pattern's jingle by the pay level it belongs to: lines, pairs and the three two-line
// patterns share one; a blackout within the dealt balls (the index past it) has its own.
TEST(FennickJingles, EachPatternPlaysTheJingleOfItsPayLevel) {
    // The table covers indices 0 to 19. The rows for -1 and 20 pin both edges: below the range
    // falls back to the first jingle, past it goes to the blackout's own.
    const struct {
        int32_t pattern;
        Jingle jingle;
    } cases[] = {
        {-1, Jingle::Sound_WinPattern01}, {0, Jingle::Sound_WinPattern01},  {2, Jingle::Sound_WinPattern01},
        {3, Jingle::Sound_WinPattern02},  {4, Jingle::Sound_WinPattern02},  {5, Jingle::Sound_WinPattern03},
        {6, Jingle::Sound_WinPattern03},  {7, Jingle::Sound_WinPattern04},  {8, Jingle::Sound_WinPattern04},
        {9, Jingle::Sound_WinPattern05},  {10, Jingle::Sound_WinPattern06}, {11, Jingle::Sound_WinPattern06},
        {12, Jingle::Sound_WinPattern07}, {13, Jingle::Sound_WinPattern07}, {14, Jingle::Sound_WinPattern07},
        {15, Jingle::Sound_WinPattern08}, {16, Jingle::Sound_WinPattern09}, {17, Jingle::Sound_WinPattern10},
        {18, Jingle::Sound_WinPattern11}, {19, Jingle::Sound_WinPattern12}, {20, Jingle::Sound_WinBefore30Balls},
    };
    // The lookup is static and needs no manager, so this test runs without the fixture. The
    // streamed index names the row that failed.
    for (const auto& c : cases) EXPECT_EQ(BingoAudioManager::PlayPatternWinningAudio(c.pattern), c.jingle) << c.pattern;
}

// The shared views reach the manager as the title's service: its jingle lasts as its own clip, a
// jingle ducks the music, and a held effect is the one a stop by name finds.
TEST_F(FennickSounds, TheSharedViewsPlayThroughTheManager) {
    ITitleSounds* service = ITitleSounds::Music();
    ASSERT_EQ(service, sounds);
    ASSERT_EQ(ITitleSounds::Jingles(), sounds);
    service->PlayMusic(TitleMusic::ExtraBalls, true);
    EXPECT_EQ(Music_(), "music3");
    // Index 20 lies past the table, so it gives the last jingle, slot 12, whose clip is 1 + 12 =
    // 13 seconds long.
    EXPECT_FLOAT_EQ(service->PlayPatternJingle(20), 13.0f) << "the blackout within the dealt balls";
    EXPECT_TRUE(service->PatternJinglePlaying());
    // Ducking is applied in the manager's Update, so the volume changes only after a frame has
    // run; the same holds for its return below.
    Run(1);
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), BingoAudioManager::kDuckedVolume);
    service->StopPatternJingle();
    Run(1);
    EXPECT_FLOAT_EQ(sounds->BGMVolume(), 1.0f);
    EXPECT_FLOAT_EQ(service->EffectLength(TitleEffect::Transition), 5.0f);

    service->FadeInMusic(TitleMusic::OneToBingo, true);
    // Ten frames bring the new track to about 0.5, so the channels have not swapped yet. Twelve
    // more make 22, two beyond the nominal 20, which leaves room for float rounding in the summed
    // steps.
    Run(10);
    EXPECT_EQ(Music_(), "music3") << "the old music holds the channel until the new one is full";
    Run(12);
    EXPECT_EQ(Music_(), "music2");

    sounds->PlayAudioEffectByDictionary(Effect::Sound_Transition);
    EXPECT_EQ(Effects(), std::vector<std::string>{"effect0"});
    // The effect already has a held channel, so the pool play is refused. Without that rule the
    // list below would hold "effect0" twice.
    sounds->PlayAudioEffect(Effect::Sound_Transition);
    EXPECT_EQ(Effects(), std::vector<std::string>{"effect0"}) << "a held effect does not play on the pool";
    service->StopHeldEffect(TitleEffect::Transition);
    EXPECT_TRUE(Effects().empty());
    sounds->StopAudioEffectByDictionary(Effect::Sound_DealBall);  // never held: logged, nothing stops
}

// Thirty effects sound at once; the thirty-first finds no free channel and plays nothing.
TEST_F(FennickSounds, ThePoolHoldsThirtyEffects) {
    // No frame runs in this test, so none of the five-second clips can end and free a channel
    // before the last play.
    for (size_t i = 0; i < BingoAudioManager::kPool; ++i) sounds->PlayAudioEffect(Effect::Sound_DealBall);
    EXPECT_EQ(sounds->PlayingEffects().size(), BingoAudioManager::kPool);
    sounds->PlayAudioEffect(Effect::Sound_WildBall);
    const std::vector<std::string> playing = Effects();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "effect5"), 0);
}

// The machine lock pauses what plays and refuses everything new; the unlock brings back the
// music looping, the jingle and exactly the effects that were playing.
TEST_F(FennickSounds, TheMachineLockHoldsWhatPlaysAndRefusesTheRest) {
    // Started without looping on purpose: the check after the unlock shows that resuming switches
    // the loop on.
    sounds->PlayBGM(Music::Sound_ExtraBallBG, false);
    sounds->PlayPattern(Jingle::Sound_WinPattern05);
    sounds->PlayAudioEffect(Effect::Sound_DealBall);
    sounds->PlayAudioEffect(Effect::Sound_FreeBall);
    Run(2);

    sounds->OnMachineLock(true);
    EXPECT_TRUE(sounds->m_IsMachineLock());
    EXPECT_FALSE(sounds->m_BGMIsPlaying());
    EXPECT_FALSE(sounds->PatternIsPlaying());
    EXPECT_TRUE(sounds->PlayingEffects().empty());
    sounds->PlayAudioEffect(Effect::Sound_WildBall);
    sounds->PlayPattern(Jingle::Sound_WinPattern01);
    // A refused play returns before it touches the clip or the pause mark. That is why "music3" is
    // still set here and still comes back at the unlock.
    sounds->PlayBGM(Music::Sound_Scoring, true);
    sounds->PlayBGMByFadeIn(Music::Sound_Scoring, true);
    EXPECT_TRUE(sounds->PlayingEffects().empty());
    EXPECT_FALSE(sounds->PatternIsPlaying());
    EXPECT_EQ(sounds->BGMClip()->name(), "music3");

    sounds->OnMachineLock(false);
    EXPECT_EQ(Music_(), "music3");
    engine::AudioSource* music = nullptr;
    // The music channels are found from outside by what they play, because the manager only
    // exposes the current clip and volume, not the loop flag or the position.
    for (engine::AudioSource* source : holder->GetComponentsInChildren<engine::AudioSource>())
        if (source->isPlaying() && source->clip() && source->clip()->name() == "music3") music = source;
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop) << "the resumed music loops";
    // Two frames ran before the lock, so the track stands near 0.1 seconds. A restart from the
    // beginning would read about 0 and fail the one-frame tolerance.
    EXPECT_NEAR(music->time(), 2 * kSoundFrame, kSoundFrame) << "and goes on from where it stood";
    EXPECT_TRUE(sounds->PatternIsPlaying());
    EXPECT_EQ(Effects(), (std::vector<std::string>{"effect1", "effect4"}));
}

// Emptied lists leave every sound silent until the scene's clips are set again.
TEST_F(FennickSounds, AnEmptiedManagerPlaysNothing) {
    // The lists keep their sizes and hold null clips, so the plays below meet an index that is in
    // range but has nothing to sound.
    sounds->ManagerInit();
    EXPECT_EQ(sounds->BGMClipArray.size(), 6u);
    EXPECT_EQ(sounds->AudioEffectClipArray.size(), 10u);
    EXPECT_EQ(sounds->PatternClipClipArray.size(), 13u);
    sounds->PlayBGM(Music::Sound_ExtraBallBG, true);
    sounds->PlayAudioEffect(Effect::Sound_DealBall);
    sounds->PlayPattern(Jingle::Sound_WinPattern01);
    EXPECT_FALSE(sounds->m_BGMIsPlaying());
    EXPECT_TRUE(sounds->PlayingEffects().empty());
    EXPECT_FALSE(sounds->PatternIsPlaying());
    EXPECT_FLOAT_EQ(sounds->GetPatternClipPlayTime(Jingle::Sound_WinPattern01), 0.0f);
    // Index 42 is outside the ten effect slots; a length of zero is the answer for that as well.
    EXPECT_FLOAT_EQ(sounds->GetAudioEffectClipLength(static_cast<Effect>(42)), 0.0f);
}

// Under the machine lock each play refuses in its own words; a jingle past the pattern list is an
// error, a jingle whose clip is missing only a plain line.
TEST_F(FennickSounds, RefusalsAndMissingJinglesAreLoggedInTheirOwnWords) {
    engine::LogCapture log;
    sounds->OnMachineLock(true);
    const struct {
        std::function<void()> play;
        const char* refusal;
    } cases[] = {
        {[&] { sounds->PlayBGM(Music::Sound_Scoring, true); }, "PlayBGM fail: Machine is locking."},
        {[&] { sounds->PlayBGM(true); }, "PlayBGM fail: Machine is locking."},
        {[&] { sounds->SetBGMVolume(0.5f); }, "PlayBGM fail: Machine is locking."},
        {[&] { sounds->PlayBGMByFadeIn(Music::Sound_Trans, true); }, "PlayBGMByFadeIn fail: Machine is locking."},
        {[&] { sounds->PlayAudioEffect(Effect::Sound_DealBall); }, "PlayAudioEffect fail: Machine is locking."},
        {[&] { sounds->PlayAudioEffectByDictionary(Effect::Sound_DealBall); },
         "PlayAudioEffectByDictionary fail: Machine is locking."},
        {[&] { sounds->PlayPattern(Jingle::Sound_WinPattern01); }, "PlayPattern fail: Machine is locking."},
    };
    for (const auto& c : cases) {
        // Cleared before each call, so a refusal left by the previous row cannot satisfy this one.
        log.Clear();
        c.play();
        EXPECT_TRUE(log.Contains(c.refusal, engine::LogLevel::Warning)) << c.refusal;
    }
    sounds->OnMachineLock(false);

    // The bingo trace marks an error's line.
    auto lines = [&log] {
        std::vector<std::string> texts;
        for (const engine::LogRecord& record : log.Records()) texts.push_back(record.message);
        return texts;
    };
    const std::vector<std::string> plain{"AudioManagerError Please Check It"};
    const std::vector<std::string> error{"[Error]:AudioManagerError Please Check It"};
    // Slot 3 belongs to Sound_WinPattern04. The index stays inside the list, so this is the
    // missing-clip case and logs the plain line.
    sounds->PatternClipClipArray[3] = nullptr;
    log.Clear();
    sounds->PlayPattern(Jingle::Sound_WinPattern04);
    EXPECT_EQ(lines(), plain);
    EXPECT_FALSE(sounds->PatternIsPlaying());
    log.Clear();
    // The last slot is 12, so 13 is the first value past the list. Comparing whole lists of lines
    // also proves that nothing else was logged.
    sounds->PlayPattern(static_cast<Jingle>(13));
    EXPECT_EQ(lines(), error);
    log.Clear();
    EXPECT_EQ(sounds->GetPatternClip(static_cast<Jingle>(13)), nullptr);
    EXPECT_EQ(lines(), plain) << "the getter only reports the miss";
}
