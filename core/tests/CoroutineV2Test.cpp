/*
 * Tests coroutine handles that can be chained, grouped, paused and stopped, by stepping the engine
 * frame by frame. Start runs a handle's first step at once, in frame 0, and later steps run as the
 * frames advance. A handle that is still running afterwards is registered with one shared
 * executor, which also remembers its owner. The tests therefore watch three things: the step
 * counters, the frame numbers that routines record, and the number of registered handles, which
 * shows what is still alive after an end, a stop or an exception.
 */
#include "core/routine/CoroutineExecutor.h"
#include "core/routine/CoroutineV2.h"
#include "core/routine/SingleEnumerator.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/tests/EngineTestSupport.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using Molvek::CoroutineV2Core::BaseEnumerator;
using Molvek::CoroutineV2Core::CoroutineExecutor;
using Molvek::CoroutineV2Core::SingleEnumerator;

namespace {

// Frames of 0.25 s; handles start before frame 1.
class CoroutineV2Test : public enginetest::EngineFixture {
protected:
    static size_t Registered() { return CoroutineExecutor::registeredCount(); }
    // Only the address matters: it serves as the key under which handles are started, looked up
    // and stopped.
    int owner = 0;
};

Coroutine Once(int* steps) {
    ++*steps;
    co_return;
}

Coroutine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

// Notes the frame of each step; `frames` steps in all.
Coroutine Frames(std::vector<int32_t>* seen, int frames) {
    for (int i = 0; i < frames; ++i) {
        seen->push_back(Time::frameCount());
        // No yield follows the last step, so the routine ends in the same frame as that step. With
        // frames = 2 it records 0 and 1 and ends in frame 1.
        if (i + 1 < frames) co_yield nullptr;
    }
}

Coroutine Waits(float seconds, int32_t* resumed) {
    co_yield WaitForSeconds(seconds);
    *resumed = Time::frameCount();
}

// A handle that counts its stops.
class StopSpy final : public BaseEnumerator {
public:
    int stops = 0;
    bool MoveNext() override { return !_stopped; }
    // The flag is set before unregistering, so the handle already counts as stopped by then.
    // Without force it stays registered and MoveNext returns false at the next step.
    void Stop(bool force) override {
        ++stops;
        _stopped = true;
        if (force) UnregisterAndStop();
    }
};

TEST_F(CoroutineV2Test, AHandleThatEndsInItsFirstStepIsNeverRegistered) {
    int steps = 0;
    bool acted = false;
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<IEnumeratorV2>()>>> cases = {
        {"single of none", [] { return CoroutineV2::Single(std::shared_ptr<IEnumerator>()); }},
        {"routine ending at once", [&] { return CoroutineV2::Single(Once(&steps)); }},
        {"empty serial", [] { return CoroutineV2::Serial(RoutineList{}); }},
        {"empty parallel", [] { return CoroutineV2::Parallel(RoutineList{}); }},
        {"action due now", [&] { return CoroutineV2::Action([&] { acted = true; }, 0); }},
        {"wait of no time", [] { return CoroutineV2::WaitTime(0); }},
        {"wait of no frames", [] { return CoroutineV2::WaitFrame(0); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Each handle is made inside the loop, just before its start, because the executor count
        // must be back at 0 after each case.
        auto handle = make();
        EXPECT_TRUE(handle->Start(&owner).IsEmpty());
        EXPECT_TRUE(handle->isDone());
        EXPECT_EQ(Registered(), 0u);
    }
    // One case runs this routine, so the count of 1 shows that Start ran its body exactly once.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(acted);  // before Start returned
}

TEST_F(CoroutineV2Test, GroupsOfOneAreSingleHandles) {
    int steps = 0;
    auto one = CoroutineV2::Serial(RoutineList{Molvek::CoroutineV2Core::ToRoutine(Forever(&steps))});
    EXPECT_NE(std::dynamic_pointer_cast<SingleEnumerator>(one), nullptr);
    auto fromFactory =
        CoroutineV2::Parallel(RoutineFactoryList{[&] { return Molvek::CoroutineV2Core::ToRoutine(Forever(&steps)); }});
    EXPECT_NE(std::dynamic_pointer_cast<SingleEnumerator>(fromFactory), nullptr);
    // Still 0 for both handles: neither making a coroutine nor wrapping it in a group runs any of
    // its body.
    EXPECT_EQ(steps, 0);  // factories run at the first step
    EXPECT_FALSE(fromFactory->Start(nullptr).IsEmpty());
    EXPECT_EQ(steps, 1);
    // A routine can't be rewound once made, so Reset throws and doesn't restart it.
    EXPECT_THROW(fromFactory->Reset(), std::logic_error);
}

TEST_F(CoroutineV2Test, SerialChildrenThatEndAtOnceAllRunInTheStartingStep) {
    int steps = 0;
    auto serial = CoroutineV2::Serial(RoutineList{Molvek::CoroutineV2Core::ToRoutine(Once(&steps)),
                                                  Molvek::CoroutineV2Core::ToRoutine(Once(&steps)),
                                                  Molvek::CoroutineV2Core::ToRoutine(Once(&steps))});
    EXPECT_TRUE(serial->Start(&owner).IsEmpty());
    // All three ran before Start returned. Moving on from an ended child to the next costs no
    // frame, so the group ends unregistered as well.
    EXPECT_EQ(steps, 3);
}

TEST_F(CoroutineV2Test, ChainsStepInOrderAcrossFrames) {
    std::vector<int32_t> first, second;
    int32_t acted = -1;
    // The first routine steps in frames 0 and 1 and ends there; the wait of one frame then holds
    // the chain until frame 2. The second routine and the action, which has no delay, both run in
    // that frame.
    auto chain = CoroutineV2::Single(Frames(&first, 2))
                     ->ThenWaitFrame(1)
                     ->Then(Frames(&second, 1))
                     ->ThenAction([&] { acted = Time::frameCount(); }, 0);
    // Waits of zero and empty routines add nothing and return the same chain, so a caller may
    // append them without checking first.
    EXPECT_EQ(chain->ThenWaitFrame(0), chain);
    EXPECT_EQ(chain->ThenWaitTime(0), chain);
    EXPECT_EQ(chain->Then(std::shared_ptr<IEnumerator>()), chain);

    CoroutineHandle handle = chain->Start(&owner);
    ASSERT_FALSE(handle.IsEmpty());
    EXPECT_EQ(CoroutineExecutor::OwnerOf(handle), &owner);
    Engine::RunFrames(3);
    EXPECT_EQ(first, (std::vector<int32_t>{0, 1}));  // ends in frame 1
    EXPECT_EQ(second, (std::vector<int32_t>{2}));    // the frame wait lets it begin in frame 2
    EXPECT_EQ(acted, 2);
    EXPECT_TRUE(chain->isDone());
    EXPECT_EQ(Registered(), 0u);
}

TEST_F(CoroutineV2Test, AChainedActionsDelayCountsFromTheChaining) {
    int32_t acted = -1;
    auto wait = CoroutineV2::WaitTime(5);
    // The 2 s run from this call, not from the end of the 5 s wait. Counted from the end of the
    // wait, the action would be due 8 frames later, in frame 28, and acted would still be -1 when
    // the loop below stops.
    auto chain = wait->ThenAction([&] { acted = Time::frameCount(); }, 2);
    chain->Start(nullptr);
    // The limit keeps a wait that never ends from hanging the run.
    Engine::RunUntil([&] { return wait->isDone(); }, RunLimit::Frames(100));
    EXPECT_EQ(Time::frameCount(), 20);  // 5 s of 0.25 s frames
    EXPECT_EQ(acted, 20);               // the 2 s had passed long before
}

TEST_F(CoroutineV2Test, StoppingTheRunningChildOfASerialGroupEndsThatChildOnly) {
    int steps = 0, later = 0;
    auto child = CoroutineV2::Single(Forever(&steps));
    auto serial = CoroutineV2::Serial(RoutineList{child, Molvek::CoroutineV2Core::ToRoutine(Forever(&later))});
    serial->Start(&owner);
    EXPECT_EQ(Registered(), 1u);  // children of a serial group are never registered
    // The stop reaches the child alone. In the next frame the group finds it done and goes on to
    // the second routine, so steps stays at 1 from the start while later gets its first step.
    child->Stop(true);
    EXPECT_TRUE(child->isDone());
    EXPECT_FALSE(serial->isDone());
    Engine::RunFrames(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(later, 1);
}

TEST_F(CoroutineV2Test, APausedWaitKeepsRunningButTheRoutineWaitsForTheResume) {
    int32_t resumed = -1;
    auto handle = CoroutineV2::Single(Waits(0.75f, &resumed));
    handle->Start(nullptr);
    // Frame 1 passes under pause, yet the 0.75 s still end in frame 3. If the pause also held the
    // wait, the routine would resume in frame 4.
    handle->SetPause(true);
    Engine::RunFrames(1);
    handle->SetPause(false);
    Engine::RunFrames(2);
    EXPECT_EQ(resumed, 3);  // the wait ran on through the pause

    int32_t held = -1;
    auto paused = CoroutineV2::Single(Waits(0.25f, &held));
    paused->Start(nullptr);
    paused->SetPause(true);
    // This wait starts in frame 3 and is over in frame 4, but the routine is held through frame 7.
    // It goes on in frame 8, the first one after the resume.
    Engine::RunFrames(4);
    EXPECT_EQ(held, -1);
    paused->SetPause(false);
    Engine::RunFrames(1);
    EXPECT_EQ(held, 8);
}

Coroutine WaitsForInner(std::shared_ptr<IEnumeratorV2>* inner, int* steps) {
    *inner = CoroutineV2::Single(Forever(steps));
    // The inner handle is started from within the outer routine's step, and the outer one waits on
    // what Start returns. Its owner is null, so it's tied to the outer handle by that wait alone.
    co_yield (*inner)->Start(nullptr);
}

TEST_F(CoroutineV2Test, PausingAndStoppingReachTheHandleARoutineWaitsOn) {
    std::shared_ptr<IEnumeratorV2> inner;
    int steps = 0;
    auto outer = CoroutineV2::Single(WaitsForInner(&inner, &steps));
    outer->Start(&owner);
    // The pointer is filled during the outer handle's first step, so this also proves that Start
    // ran it.
    ASSERT_TRUE(inner);
    EXPECT_EQ(Registered(), 2u);

    outer->SetPause(true);
    // Pausing the outer handle is passed on to the one it waits on; otherwise steps would go on
    // rising during these two frames.
    EXPECT_TRUE(inner->pause());
    Engine::RunFrames(2);
    EXPECT_EQ(steps, 1);
    outer->SetPause(false);
    Engine::RunFrames(1);
    EXPECT_EQ(steps, 2);

    // Stopping is passed on as well. Without that, the inner routine would stay registered and
    // keep counting with nobody waiting for it.
    outer->Stop(true);
    EXPECT_TRUE(inner->isDone());
    EXPECT_EQ(Registered(), 0u);
    Engine::RunFrames(1);
    EXPECT_EQ(steps, 2);
}

TEST_F(CoroutineV2Test, StoppingByOwnerStopsAParallelGroupAndItsChildrenOnce) {
    // The runner may already have routines of its own, so the later check compares against this
    // count and not against zero.
    const size_t baseline = RoutineRunner::Get().runningCount();
    auto a = std::make_shared<StopSpy>();
    auto b = std::make_shared<StopSpy>();
    auto parallel = CoroutineV2::Parallel(RoutineList{CoroutineV2::Single(a), CoroutineV2::Single(b)});
    int other = 0;
    int steps = 0;
    // The handle isn't kept in a variable, yet it goes on running and is counted below.
    CoroutineV2::Single(Forever(&steps))->Start(&other);
    parallel->Start(&owner);
    EXPECT_EQ(Registered(), 4u);  // the group, its two children and the other owner's routine

    CoroutineV2::StopCoroutinesBy(&owner, true);
    // A child could be reached both directly and through its group, but each must see exactly one
    // stop.
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(b->stops, 1);
    EXPECT_TRUE(parallel->isDone());
    EXPECT_EQ(Registered(), 1u);
    EXPECT_EQ(RoutineRunner::Get().runningCount(), baseline + 1);
    // A null owner doesn't stand for everyone: the routine started for the other owner stays
    // registered.
    CoroutineV2::StopCoroutinesBy(nullptr, true);
    EXPECT_EQ(Registered(), 1u);
}

TEST_F(CoroutineV2Test, AParallelGroupEndsWhenItsLastChildEnds) {
    std::vector<int32_t> shortOne, longOne;
    auto group = CoroutineV2::Parallel(RoutineList{Molvek::CoroutineV2Core::ToRoutine(Frames(&shortOne, 2)),
                                                   Molvek::CoroutineV2Core::ToRoutine(Frames(&longOne, 4))});
    group->Start(&owner);
    EXPECT_EQ(Registered(), 3u);
    // By frame 2 the short child has ended, in frame 1, but the long one steps until frame 3 and
    // so keeps the group open.
    Engine::RunFrames(2);
    EXPECT_FALSE(group->isDone());
    Engine::RunFrames(2);
    EXPECT_TRUE(group->isDone());
    EXPECT_EQ(longOne, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Registered(), 0u);
}

TEST_F(CoroutineV2Test, StoppingAllEndsEveryHandleAndPlainRoutine) {
    int steps = 0, plain = 0;
    auto single = CoroutineV2::Single(Forever(&steps));
    auto wait = CoroutineV2::WaitFrame(10);
    single->Start(&owner);
    wait->Start(nullptr);
    // A plain routine has no handle to ask, so its counter is the evidence: one step at the start
    // and none after the stop.
    CoroutineV2::StartCoroutine(Forever(&plain));
    CoroutineV2::StopAllCoroutines();
    EXPECT_TRUE(single->isDone());
    EXPECT_TRUE(wait->isDone());
    EXPECT_EQ(Registered(), 0u);
    Engine::RunFrames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(plain, 1);
}

TEST_F(CoroutineV2Test, AGentleStopMarksAtOnceAndLeavesAtTheNextStep) {
    int steps = 0;
    auto handle = CoroutineV2::Single(Forever(&steps));
    handle->Start(&owner);
    handle->Stop(false);
    EXPECT_TRUE(handle->isDone());
    // A stop without force marks the handle done but leaves it registered. The next step removes
    // it without running the routine's body again, so steps stays at 1.
    EXPECT_EQ(Registered(), 1u);
    Engine::RunFrames(1);
    EXPECT_EQ(Registered(), 0u);
    EXPECT_EQ(steps, 1);
}

TEST_F(CoroutineV2Test, ADeferredRoutineIsMadeAtItsFirstStepAndNoneEndsIt) {
    int made = 0;
    // The factory runs in frame 1, when the wait ends, not when the chain is built or started.
    // Getting null from it ends the chain in that same frame.
    auto chain = CoroutineV2::WaitFrame(1)->Then(RoutineFactory([&]() -> std::shared_ptr<IEnumerator> {
        ++made;
        return nullptr;
    }));
    chain->Start(nullptr);
    EXPECT_EQ(made, 0);
    Engine::RunFrames(1);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(chain->isDone());
}

Coroutine ThrowsLater() {
    // The yield moves the exception past Start, so it's thrown while the engine runs frame 1.
    co_yield nullptr;
    throw std::runtime_error("broken step");
}

TEST_F(CoroutineV2Test, AStepThatThrowsEndsTheHandleAndItsGroup) {
    LogCapture log;
    int steps = 0;
    auto single = CoroutineV2::Single(ThrowsLater());
    auto serial = CoroutineV2::Single(Forever(&steps))->ThenWaitFrame(1);  // unaffected neighbour
    auto group = CoroutineV2::Serial(RoutineList{Molvek::CoroutineV2Core::ToRoutine(ThrowsLater()),
                                                 Molvek::CoroutineV2Core::ToRoutine(Forever(&steps))});
    single->Start(&owner);
    group->Start(&owner);
    serial->Start(&owner);
    Engine::RunFrames(1);
    EXPECT_TRUE(single->isDone());
    // A child that throws ends the whole group, and the second routine doesn't take over. This
    // differs from stopping a child, after which a serial group goes on.
    EXPECT_TRUE(group->isDone());
    EXPECT_FALSE(serial->isDone());
    EXPECT_EQ(Registered(), 1u);
    // The exception shows up as an error in the log and doesn't escape from RunFrames, so the
    // neighbour can keep running.
    EXPECT_TRUE(log.Contains("broken step", LogLevel::Error));
}

TEST_F(CoroutineV2Test, TheExecutorIsOneHiddenPersistentObject) {
    CoroutineExecutor* executor = CoroutineExecutor::instance();
    EXPECT_EQ(CoroutineExecutor::instance(), executor);
    EXPECT_EQ(executor->gameObject()->name(), "Molvek.CoroutineV2Core.CoroutineExecutor");
    EXPECT_EQ(executor->gameObject()->hideFlags(), HideFlags::HideAndDontSave);
    SceneManager::RegisterBuilder("CoroutineV2Test.Next", [](Scene&) {});
    SceneManager::LoadScene("CoroutineV2Test.Next");
    Engine::RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "CoroutineV2Test.Next");
    ASSERT_EQ(CoroutineExecutor::instance(), executor);  // survived the load
    GameObject* second = GameObject::Create("Second");
    // A second executor must not replace the first: within a frame its whole game object is gone,
    // and instance() still returns the old one.
    second->AddComponent<CoroutineExecutor>();
    Engine::RunFrames(1);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(CoroutineExecutor::instance(), executor);
}

}  // namespace
