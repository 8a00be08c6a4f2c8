/*
 * Drives the engine through Engine's static calls a few frames at a time and checks what a frame
 * does: the order of phases and hooks, how time advances, when the run helpers stop and what a
 * reset leaves behind. Behaviours and hooks write names into a shared trace through Record, and
 * the tests compare the trace as a whole, so an extra call fails as surely as a missing one.
 * Unless a test calls UseRealClock, a frame is worth 0.25 s, which makes frame counts and times
 * exact.
 */
#include "EngineTestSupport.h"

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"

#include <stdexcept>

using namespace engine;
using enginetest::Record;
using enginetest::Trace;

namespace {

class FrameLoopTest : public enginetest::EngineFixture {};

class Phases : public Behaviour {
protected:
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
};

TEST_F(FrameLoopTest, AFrameRunsItsPhasesAndHooksInOrder) {
    GameObject::Create("P")->AddComponent<Phases>();
    // Hooks are added from the end of the frame backwards, so the trace shows that the phase
    // decides when a hook runs, not the order of adding.
    for (FramePhase phase : {FramePhase::EndOfFrame, FramePhase::AfterLateUpdate, FramePhase::AfterUpdate,
                             FramePhase::BeforeUpdate, FramePhase::Input}) {
        Engine::AddFrameHook(phase, [phase] { Record("hook " + std::to_string(static_cast<int>(phase))); });
    }
    Trace().clear();
    Engine::Tick();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hook 0", "FixedUpdate", "hook 1", "Update", "hook 2", "LateUpdate",
                                                 "hook 3", "hook 4"}));
}

TEST_F(FrameLoopTest, HooksAddedOrRemovedDuringAFrameCountFromTheNext) {
    int32_t later = 0;
    int32_t self = 0;
    // Holds self by reference because the id is known only after AddFrameHook returns. In frame 1
    // the hook records, removes itself and adds the second hook, which has to wait for frame 2; if
    // it ran at once, "second" would be in the trace twice.
    self = Engine::AddFrameHook(FramePhase::BeforeUpdate, [&] {
        Record("first");
        Engine::RemoveFrameHook(self);
        later = Engine::AddFrameHook(FramePhase::BeforeUpdate, [] { Record("second"); });
    });
    // Throws in each frame it runs in; the error goes to the log and the frames carry on.
    Engine::AddFrameHook(FramePhase::BeforeUpdate, [] { throw std::runtime_error("hook failed"); });
    LogCapture log;
    Engine::RunFrames(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.Contains("hook failed", LogLevel::Error));
    Engine::RemoveFrameHook(later);
    Engine::Tick();
    EXPECT_EQ(Trace().size(), 2u);
}

TEST_F(FrameLoopTest, TheManualClockAdvancesEveryTimeByItsStep) {
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.1f);
    int fixedSteps = 0;
    struct Counter : Behaviour {
        int* steps = nullptr;
        void FixedUpdate() override {
            ++*steps;
            // Inside FixedUpdate deltaTime is the fixed step, 0.1, not the frame's own 0.125.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
        }
    };
    GameObject::Create("C")->AddComponent<Counter>()->steps = &fixedSteps;
    // Each frame is 0.25 s, or 0.125 s at scale 0.5, so four frames give 0.5 s of scaled and 1.0 s
    // of unscaled time.
    Engine::RunFrames(4);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_EQ(fixedSteps, 5);  // 0.5 s of scaled time in 0.1 s steps

    Time::SetTimeScale(1);
    // The cap cuts the scaled delta from 0.25 to 0.2 and leaves the unscaled one alone.
    Time::SetMaximumDeltaTime(0.2f);
    Engine::Tick();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);

    LogCapture log;
    // A negative scale is refused with an error and the former value, 1, stays.
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains("timeScale", LogLevel::Error));
}

TEST_F(FrameLoopTest, TheRealClockMeasuresFrames) {
    Application::SetTargetFrameRate(1000);
    Engine::UseRealClock();
    EXPECT_EQ(Engine::clockMode(), ClockMode::Real);
    Engine::RunFrames(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_GT(Time::realtimeSinceStartup(), 0.0f);
    EXPECT_GE(Time::unscaledTime(), Time::time());
}

TEST_F(FrameLoopTest, AFasterRealClockStillGivesEachFrameItsFullLengthOfEngineTime) {
    Application::SetTargetFrameRate(60);
    Engine::UseRealClock(16);
    Engine::RunFrames(4);
    EXPECT_GE(Time::unscaledDeltaTime(), 1.0f / 60 - 1e-4f);
    EXPECT_GE(Time::realtimeSinceStartupAsDouble(), 3.0 / 60);
    LogCapture log;
    // Speed 0 is refused with an error, and the next frame still gets its full length.
    Engine::UseRealClock(0);
    EXPECT_TRUE(log.Contains("speed", LogLevel::Error));
    Engine::RunFrames(1);
    EXPECT_GE(Time::unscaledDeltaTime(), 1.0f / 60 - 1e-4f);
}

TEST_F(FrameLoopTest, RunHelpersStopWhenTheirConditionHolds) {
    Engine::RunFor(1.0);
    EXPECT_EQ(Time::frameCount(), 4);
    // Three more frames reach 7, inside the limit of 10, hence true. The two runs below never meet
    // their condition, so the limit ends them with false: after 3 frames, then after 0.5 s, which
    // is 2 frames.
    EXPECT_TRUE(Engine::RunUntil([] { return Time::frameCount() == 7; }, RunLimit::Frames(10)));
    EXPECT_EQ(Time::frameCount(), 7);
    EXPECT_FALSE(Engine::RunUntil([] { return false; }, RunLimit::Frames(3)));
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_FALSE(Engine::RunUntil([] { return false; }, RunLimit::Seconds(0.5)));
    EXPECT_EQ(Time::frameCount(), 12);
}

TEST_F(FrameLoopTest, ResetDestroysEverythingWithoutHooksAndRestartsTheClock) {
    struct Loud : Behaviour {
        // Would leave a mark in the trace if Reset called it.
        void OnDestroy() override { Record("OnDestroy"); }
    };
    Ref<GameObject> object = GameObject::Create("Doomed");
    object->AddComponent<Loud>();
    Engine::RunFrames(3);
    Engine::Reset();
    EXPECT_FALSE(object);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(FrameLoopTest, EngineClassesAreRegisteredAsBases) {
    const TypeInfo* behaviour = TypeRegistry::Find("engine.Behaviour");
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE(behaviour->IsA<Component>());
    EXPECT_TRUE(behaviour->IsA<Object>());
}

}  // namespace
