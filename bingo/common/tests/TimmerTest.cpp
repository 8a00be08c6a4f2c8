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
    int fired = 0;
};

TEST_F(TimmerTest, LockAwareCountdownStandsStillWhileLockedAndItsSoundFollows) {
    MachineLock::SetLocked(true);
    auto* audio = GameObject::Create("Tick")->AddComponent<AudioSource>();
    audio->SetClip(AudioClip::Create("tick", 44100 * 10, 1, 44100));
    CustomTimmerMethodsWithLock* timer = CustomTimmerMethodsWithLock::CreaterTimmer(0.5f, [this] { ++fired; }, audio);
    Ref<GameObject> holder = timer->gameObject();
    EXPECT_EQ(holder->transform()->parent(), storage->transform());
    Engine::RunFrames(8);
    EXPECT_EQ(timer->m_CurrentTime, 0.0f);
    EXPECT_FALSE(audio->isPlaying());

    MachineLock::SetLocked(false);
    EXPECT_TRUE(audio->isPlaying());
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

TEST_F(TimmerTest, ZeroSecondsFireOnTheFirstFrameAndFinishesNeverRepeat) {
    CustomTimmerMethodsWithLock::CreaterTimmer(0, [this] { ++fired; });
    EXPECT_EQ(fired, 0);
    Engine::RunFrames(1);
    EXPECT_EQ(fired, 1);

    CustomTimmerMethodsWithLock* early = CustomTimmerMethodsWithLock::CreaterTimmer(5, [this] { ++fired; });
    early->DoFinish();
    EXPECT_EQ(fired, 2);
    early->DoFinish();
    early->DoFinishWithoutEvent();
    Engine::RunFrames(30);
    EXPECT_EQ(fired, 2);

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

TEST_F(TimmerTest, PlainCountdownIgnoresTheLock) {
    MachineLock::SetLocked(true);
    CustomTimmerFloat::CreateTimmer(0.75f, [this] { ++fired; });
    Engine::RunFrames(2);
    EXPECT_EQ(fired, 0);
    Engine::RunFrames(1);
    EXPECT_EQ(fired, 1);
    Engine::RunFrames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimmerTest, LevelWaiterCallsBackOnceTheLevelIsLoaded) {
    SceneManager::RegisterBuilder("CommonLevel", [](Scene&) { GameObject::Create("LevelRoot"); });
    CustomTimmerAddLevel::AddTimerByAddLevel("CommonLevel", [this] {
        ++fired;
        EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    });
    ASSERT_TRUE(Engine::RunUntil([this] { return fired > 0; }, RunLimit::Seconds(2)));
    EXPECT_NE(GameObject::Find("TimmerStorage"), nullptr);  // the level joined the running scene
    SceneManager::UnregisterBuilder("CommonLevel");

    CustomTimmerAddLevel* unknown = CustomTimmerAddLevel::AddTimerByAddLevel("NoSuchLevel", [this] { ++fired; });
    Ref<GameObject> holder = unknown->gameObject();
    Engine::RunFrames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(errors.empty());
}

}  // namespace
