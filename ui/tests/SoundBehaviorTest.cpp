/*
 * Checks how a single sound plays, loops, fades and ends, and how a collection stops the sounds of
 * one channel. Each SoundBehavior is created on a host component and configured through chained
 * calls, and its callbacks write to local lists or flags that the test compares after running the
 * engine. A natural end raises complete, kill and finalize, whereas Stop raises only the last two.
 * Time advances in frames, so durations are exact only to about one frame.
 */
#include "ui/effects/SoundBehavior.h"
#include "ui/effects/SoundBehaviorCollection.h"

#include "engine/audio/AudioMixer.h"
#include "engine/tests/EngineTestSupport.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Behaviour {};

// Frames of 0.25 s; the clip lasts one second.
class SoundBehaviorTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("Mixer")->AddComponent<Host>();
        clip = std::make_shared<AudioClip>("coin", 8000, 1, 8000);
    }

    // Seconds of game time until the behaviour completes by itself, or -1 within `limit`.
    double SecondsUntilComplete(SoundBehavior& sound, double limit) {
        bool done = false;
        const double start = Time::time();
        sound.OnComplete([&done](SoundBehavior&) { done = true; });
        Engine::RunUntil([&done] { return done; }, RunLimit::Seconds(limit));
        return done ? Time::time() - start : -1;
    }

    Host* host = nullptr;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(SoundBehaviorTest, LoopCountsDecideHowOftenTheClipPlays) {
    struct Case {
        int32_t loop;
        bool setLoop;
        double seconds;  // until completion; -1 for never
    };
    // setLoop separates a sound whose loop count was never set, which plays once, from one set to
    // 0, which repeats without end just as a negative count does. The limit of 8 s used below
    // leaves ample room for the longest finite case of 3 s.
    for (const Case& c :
         {Case{0, false, 1.0}, Case{1, true, 1.0}, Case{3, true, 3.0}, Case{0, true, -1}, Case{-5, true, -1}}) {
        SoundBehavior sound(host);
        if (c.setLoop) sound.SetLoop(c.loop);
        sound.Play(clip);
        const double took = SecondsUntilComplete(sound, 8);
        if (c.seconds < 0) {
            EXPECT_LT(took, 0) << c.loop;
            EXPECT_TRUE(sound.audioSource()->isPlaying());
        } else {
            // Completion is noticed on a frame, so it may come up to one 0.25 s step off; the
            // tolerance is slightly more than that.
            EXPECT_NEAR(took, c.seconds, 0.26) << c.loop;
            EXPECT_FALSE(sound.audioSource()->isPlaying());
        }
        sound.Stop();
    }
}

TEST_F(SoundBehaviorTest, NaturalEndFiresCompleteKillFinalizeAndResets) {
    SoundBehavior sound(host);
    std::vector<std::string> calls;
    sound.SetPitch(1.5f).SetVolume(0.5f).SetTime(0.25f);
    // The handlers are registered in a different order from the expected one, which shows that the
    // sequence comes from the sound and not from registration.
    sound.OnKill([&](SoundBehavior&) { calls.push_back("kill"); })
        .OnFinalize([&](SoundBehavior&) { calls.push_back("finalize"); })
        .OnComplete([&](SoundBehavior&) { calls.push_back("complete"); })
        .Play(clip);
    // From 0.25 s at pitch 1.5 the rest of the clip takes (1 - 0.25) / 1.5 = 0.5 s, so two seconds
    // are plenty.
    Engine::RunFor(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill", "finalize"}));
    // After the end the source is back at its defaults, so settings of one play do not leak into
    // the next.
    EXPECT_EQ(sound.audioSource()->clip(), nullptr);
    EXPECT_FLOAT_EQ(sound.audioSource()->pitch(), 1);
    EXPECT_FLOAT_EQ(sound.audioSource()->volume(), 1);
    EXPECT_EQ(sound.loopTimes(), 1);

    calls.clear();
    SoundBehavior idle(host);
    idle.OnKill([&](SoundBehavior&) { calls.push_back("kill"); }).OnFinalize([&](SoundBehavior&) {
        calls.push_back("finalize");
    });
    // Playing a null clip and then stopping must still raise kill and finalize, exactly once each.
    idle.Play(nullptr).Stop();
    EXPECT_EQ(calls, (std::vector<std::string>{"kill", "finalize"}));
}

TEST_F(SoundBehaviorTest, StartTimePastTheClipStopsAndPauseNeverCountsAsOver) {
    SoundBehavior sound(host);
    bool finalized = false;
    // SetTime comes after Play on purpose: 5 s lies beyond the one-second clip, so the running
    // sound ends inside this call, before any frame passes.
    sound.OnFinalize([&](SoundBehavior&) { finalized = true; }).Play(clip).SetTime(5);
    EXPECT_TRUE(finalized);
    EXPECT_FALSE(sound.audioSource()->isPlaying());

    bool completed = false;
    // A negative start time is raised to 0. The sound is also reused here after having been
    // finalized.
    sound.SetTime(-3).OnComplete([&](SoundBehavior&) { completed = true; }).Play(clip);
    EXPECT_FLOAT_EQ(sound.setTime(), 0);
    Engine::Tick();
    sound.Pause();
    // Three seconds is well past the clip's length, so an end test that looked only at the source
    // not playing would take the pause for the end.
    Engine::RunFor(3);
    EXPECT_FALSE(completed);
}

TEST_F(SoundBehaviorTest, FadesReplaceEachOtherSilentlyAndStopKillsThem) {
    SoundBehavior sound(host);
    std::vector<std::string> fades;
    // An endless loop keeps the clip's own end from interfering with the fades.
    sound.SetLoop(0).Play(clip);
    sound.Fade(1, 0, 1, [&](SoundBehavior&) { fades.push_back("first"); });
    Engine::Tick();
    // The second fade takes over while the first is under way; the first one's callback must never
    // arrive, and the volume must finish at the second one's target of 1.
    sound.Fade(0.2f, 1, 0.5f, [&](SoundBehavior&) { fades.push_back("second"); });
    Engine::RunFor(1);
    EXPECT_EQ(fades, (std::vector<std::string>{"second"}));
    EXPECT_FLOAT_EQ(sound.audioSource()->volume(), 1);

    sound.Fade(1, 0, 1, [&](SoundBehavior&) { fades.push_back("stopped"); });
    Engine::Tick();
    sound.Stop();
    Engine::RunFor(2);
    // The count is still 1 because stopping the sound dropped the fade together with its callback.
    EXPECT_EQ(fades.size(), 1u);

    SoundBehavior quiet(host);
    // Nothing is playing here, so the fade calls back immediately and leaves the volume at 0.3
    // instead of moving it to 0 or 1.
    quiet.SetVolume(0.3f).Fade(0, 1, 1, [&](SoundBehavior&) { fades.push_back("at once"); });
    EXPECT_EQ(fades.back(), "at once");
    EXPECT_FLOAT_EQ(quiet.audioSource()->volume(), 0.3f);
}

TEST_F(SoundBehaviorTest, CollectionStopsEveryPooledSoundOfTheChannel) {
    auto mixer = AudioMixer::Create("Slot", {{"Master", ""}, {"Effets", "Master"}, {"BGM", "Master"}});
    SoundBehaviorCollection collection;
    EXPECT_FALSE(collection.GetAnySoundIsPlaying());
    std::vector<std::shared_ptr<SoundBehavior>> sounds;
    // Three neighbours share a channel because each kill removes an entry from the pool while Stop
    // is working through it. A loop that skipped the next element after a removal would leave one
    // of them playing.
    for (const char* group : {"Effets", "Effets", "Effets", "BGM"}) {
        auto sound = std::make_shared<SoundBehavior>(host);
        sound->audioSource()->outputAudioMixerGroup = mixer->FindMatchingGroups(group).front();
        sound->SetLoop(0).Play(clip);
        // The mixer takes a killed sound back out of its collection.
        sound->OnKill([&collection](SoundBehavior& killed) { collection.RemoveSoundBehavior(&killed); });
        collection.AddSoundBehavior(sound);
        sounds.push_back(sound);
    }
    collection.Stop(Sound::Channel::Effets);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(sounds[i]->audioSource()->isPlaying()) << i;
    EXPECT_TRUE(sounds[3]->audioSource()->isPlaying());
    EXPECT_EQ(collection.soundBehaviorPool().size(), 1u);
    EXPECT_TRUE(collection.GetAnySoundIsPlaying());
}

}  // namespace
