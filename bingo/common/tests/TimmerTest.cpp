/*
 * Runs countdown timers on the test engine and counts how often their callbacks fire. One kind
 * stops along with its sound while the static machine lock is set, one ignores the lock, and one
 * waits for a level to load. The tests create a timer through a static creator, step frames and
 * then read a counter, often with a Ref that turns false once the timer is spent. Spent lock
 * timers are handed out again, so several checks make sure that nothing left from an earlier use
 * reaches the next one.
 */
#include "bingo/common/CustomTimmerAddLevel.h"
#include "bingo/common/CustomTimmerFloat.h"
#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

class TimmerTest : public commontest::CommonFixture {
protected:
    // Counts callback runs. It starts at 0 in each test because gtest builds a new fixture object
    // per test.
    int fired = 0;
};

TEST_F(TimmerTest, LockAwareCountdownStandsStillWhileLockedAndItsSoundFollows) {
    MachineLock::SetLocked(true);
    auto* audio = GameObject::Create("Tick")->AddComponent<AudioSource>();
    // 44100 * 10 samples at 44100 Hz last ten seconds, longer than the frames run here, so a
    // silent source means the timer stopped it and not that the clip ran out.
    audio->SetClip(AudioClip::Create("tick", 44100 * 10, 1, 44100));
    CustomTimmerMethodsWithLock* timer = CustomTimmerMethodsWithLock::CreaterTimmer(
        0.5f, [this] { ++fired; }, audio);
    Ref<GameObject> holder = timer->gameObject();
    EXPECT_EQ(holder->transform()->parent(), storage->transform());
    Engine::RunFrames(8);
    EXPECT_EQ(timer->m_CurrentTime, 0.0f);
    EXPECT_FALSE(audio->isPlaying());

    MachineLock::SetLocked(false);
    EXPECT_TRUE(audio->isPlaying());
    // At 0.25 s a frame this counts half of the 0.5 s. The four locked frames below add nothing,
    // and the single frame after unlocking brings the other half.
    Engine::RunFrames(1);
    EXPECT_EQ(fired, 0);
    MachineLock::SetLocked(true);
    EXPECT_FALSE(audio->isPlaying());
    Engine::RunFrames(4);
    MachineLock::SetLocked(false);
    Engine::RunFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(holder);
    // Destroyed timers no longer listen to the lock.
    EXPECT_TRUE(MachineLock::OnMachineLockChanged.Empty());
}

// Frames until the counter moves.
int FramesUntil(const int& counter, int from) {
    // The frame that moves the counter is included in the result. A counter that already differs
    // from `from` still costs one frame and returns 1; -1 means 100 frames passed without a
    // change.
    for (int frames = 1; frames <= 100; ++frames) {
        Engine::RunFrames(1);
        if (counter != from) return frames;
    }
    return -1;
}

TEST_F(TimmerTest, ASpentTimerIsHandedOutAgainAndNoEarlierHolderReachesIt) {
    int second = 0;
    CustomTimmerMethodsWithLock* first = CustomTimmerMethodsWithLock::CreaterTimmer(0.5f, [this] { ++fired; });
    Ref<CustomTimmerMethodsWithLock> held = first;
    Ref<GameObject> holder = first->gameObject();
    const int freshFrames = FramesUntil(fired, 0);
    // Stops the test on -1, since the count is compared again further down.
    ASSERT_GT(freshFrames, 0);
    EXPECT_FALSE(held);
    EXPECT_FALSE(holder);
    // The raw pointer still reaches the object because a spent timer is kept, switched off, for
    // reuse. Only the Refs treat it as gone.
    EXPECT_FALSE(first->gameObject()->activeSelf());

    auto* audio = GameObject::Create("Tick")->AddComponent<AudioSource>();
    audio->SetClip(AudioClip::Create("tick", 44100 * 10, 1, 44100));
    CustomTimmerMethodsWithLock* again = CustomTimmerMethodsWithLock::CreaterTimmer(
        0.5f, [&second] { ++second; }, audio);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    EXPECT_EQ(again->transform()->parent(), storage->transform());
    EXPECT_FALSE(held);  // a holder of the spent timer cannot cancel the new one
    // This frame already counts towards the new 0.5 s, which is why one less than `freshFrames` is
    // expected below. The ten locked frames change nothing.
    Engine::RunFrames(1);
    EXPECT_TRUE(audio->isPlaying());
    MachineLock::SetLocked(true);
    EXPECT_FALSE(audio->isPlaying());
    Engine::RunFrames(10);
    MachineLock::SetLocked(false);
    // Counts as long as a new timer would, and calls only its own callback.
    EXPECT_EQ(FramesUntil(second, 0), freshFrames - 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(MachineLock::OnMachineLockChanged.Empty());

    // A cancelled timer is kept too, its callback dropped.
    CustomTimmerMethodsWithLock* cancelled = CustomTimmerMethodsWithLock::CreaterTimmer(0.5f, [this] { ++fired; });
    cancelled->DoFinishWithoutEvent();
    // Reuses the cancelled object with zero seconds, so one frame is enough to show that only the
    // new callback runs.
    CustomTimmerMethodsWithLock* next = CustomTimmerMethodsWithLock::CreaterTimmer(0, [&second] { ++second; });
    EXPECT_EQ(next, cancelled);
    Engine::RunFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TimmerTest, ZeroSecondsFireOnTheFirstFrameAndFinishesNeverRepeat) {
    CustomTimmerMethodsWithLock::CreaterTimmer(0, [this] { ++fired; });
    // Even a zero-second timer does not call back inside the creating call; it needs a frame.
    EXPECT_EQ(fired, 0);
    Engine::RunFrames(1);
    EXPECT_EQ(fired, 1);

    CustomTimmerMethodsWithLock* early = CustomTimmerMethodsWithLock::CreaterTimmer(5, [this] { ++fired; });
    early->DoFinish();
    EXPECT_EQ(fired, 2);
    early->DoFinish();
    early->DoFinishWithoutEvent();
    // Thirty frames of 0.25 s are 7.5 s, past the timer's own 5 s, so a countdown that survived
    // DoFinish would show up as a third call.
    Engine::RunFrames(30);
    EXPECT_EQ(fired, 2);

    // Both ways of cancelling must drop the callback for good: neither a later DoFinish nor the
    // frames past 0.25 s may raise the count.
    for (auto cancel : {&CustomTimmerMethodsWithLock::DoFinishWithoutEvent, &CustomTimmerMethodsWithLock::OverTimmer}) {
        CustomTimmerMethodsWithLock* timer = CustomTimmerMethodsWithLock::CreaterTimmer(0.25f, [this] { ++fired; });
        Ref<GameObject> holder = timer->gameObject();
        (timer->*cancel)();
        timer->DoFinish();
        Engine::RunFrames(3);
        EXPECT_EQ(fired, 2);
        EXPECT_FALSE(holder);
    }
}

// Both cleaners reach only the last lock timer created, and nothing once it has run out (its
// object may already serve the next timer).
TEST_F(TimmerTest, CleaningTakesTheCallbacksOfTheLastLockTimerOnly) {
    struct Case {
        void (*clean)();
        int extraCalls;  // a callback added after the creator's
    };
    for (const Case& c :
         {Case{&CustomTimmerMethodsWithLock::CleanTimmer, 1}, Case{&CustomTimmerMethodsWithLock::CleanTimer, 0}}) {
        int first = 0, second = 0, extra = 0, later = 0;
        CustomTimmerMethodsWithLock::CreaterTimmer(0.5f, [&first] { ++first; });
        CustomTimmerMethodsWithLock* last = CustomTimmerMethodsWithLock::CreaterTimmer(0.5f, [&second] { ++second; });
        // Tells the two cleaners apart: CleanTimmer leaves this added callback in place, while
        // CleanTimer drops it with the creator's.
        last->m_OnFinish.Add([&extra] { ++extra; });
        Ref<GameObject> holder = last->gameObject();
        c.clean();
        Engine::RunFrames(200);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(extra, c.extraCalls);
        EXPECT_FALSE(holder) << "a cleaned timer still runs out";

        CustomTimmerMethodsWithLock::CreaterTimmer(0, [&later] { ++later; });
        Engine::RunFrames(1);
        c.clean();
        CustomTimmerMethodsWithLock::CreaterTimmer(0.25f, [&later] { ++later; });
        Engine::RunFrames(200);
        // One call comes from the zero-second timer and one from the timer created after the
        // clean.
        EXPECT_EQ(later, 2) << "a clean after the last timer ran out reaches no later one";
    }
}

TEST_F(TimmerTest, PlainCountdownIgnoresTheLock) {
    MachineLock::SetLocked(true);
    CustomTimmerFloat::CreateTimmer(0.75f, [this] { ++fired; });
    Engine::RunFrames(2);
    EXPECT_EQ(fired, 0);
    Engine::RunFrames(1);
    EXPECT_EQ(fired, 1);
    // Further frames show that the countdown fires once and does not start over.
    Engine::RunFrames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimmerTest, LevelWaiterCallsBackOnceTheLevelIsLoaded) {
    SceneManager::RegisterBuilder("CommonLevel", [](Scene&) { GameObject::Create("LevelRoot"); });
    CustomTimmerAddLevel::AddTimerByAddLevel("CommonLevel", [this] {
        ++fired;
        // Checked inside the callback, so the level's objects must exist by the time it runs, not
        // just some frames later.
        EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    });
    ASSERT_TRUE(Engine::RunUntil([this] { return fired > 0; }, RunLimit::Seconds(2)));
    EXPECT_NE(GameObject::Find("TimmerStorage"), nullptr);  // the level joined the running scene
    SceneManager::UnregisterBuilder("CommonLevel");

    CustomTimmerAddLevel* unknown = CustomTimmerAddLevel::AddTimerByAddLevel("NoSuchLevel", [this] { ++fired; });
    Ref<GameObject> holder = unknown->gameObject();
    // A level that cannot be loaded ends the waiter without its callback: the count stays 1, the
    // object goes and an error is logged.
    Engine::RunFrames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(errors.empty());
}

}  // namespace
