/*
 * Checks when coroutines started on a behaviour take their steps and what ends them. A test starts
 * routines on a host object, moves the engine on by whole frames, then compares step counters or
 * the trace that Record fills and Trace returns. StartCoroutine runs the first step itself, at
 * frame 0, so a routine that yields null has taken one step more than the frames run. The last
 * test leaves the engine aside and works on the pool that coroutine frames are allocated from.
 */
#include "EngineTestSupport.h"

#include "engine/loop/CoroutineFramePool.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/runtime/Log.h"

#include <functional>
#include <stdexcept>

using namespace engine;
using enginetest::Record;
using enginetest::Trace;

namespace {

class Host : public Behaviour {};

class RoutineTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

// Ends without suspending, so there is nothing left to wait for and StartCoroutine returns an
// empty handle.
Coroutine Once(int* steps) {
    ++*steps;
    co_return;
}

// Runs until something stops it and adds one for each resume, which makes the counter a record of
// how long the routine lived.
Coroutine Counter(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

TEST_F(RoutineTest, TheFirstStepRunsBeforeStartReturns) {
    int steps = 0;
    CoroutineHandle done = host->StartCoroutine(Once(&steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(done.IsEmpty());

    CoroutineHandle running = host->StartCoroutine(Counter(&steps));
    EXPECT_EQ(steps, 2);
    ASSERT_FALSE(running.IsEmpty());
    EXPECT_TRUE(running.IsRunning());
    Engine::RunFrames(3);
    // Two steps were taken at the starts, and three frames add one each: 2 + 3 = 5.
    EXPECT_EQ(steps, 5);
}

// The function is taken by value, so the coroutine frame holds its own copy. It is called inside
// the routine, so a wait that starts another routine does so during this routine's first step.
Coroutine Resumed(std::function<YieldInstruction()> wait, int32_t* frame) {
    co_yield wait();
    *frame = Time::frameCount();
}

Coroutine WaitsHalfASecond() { co_yield WaitForSeconds(0.5f); }

// An expectedFrame of -1 means that the routine has not resumed within the six frames run.
struct WaitCase {
    const char* name;
    float timeScale;
    std::function<YieldInstruction(Host&)> wait;
    int32_t expectedFrame;
};

// Frames of 0.25 s; routines start before frame 1, at time 0.
TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    // Static, so that the lambdas in the table can read it without a capture.
    static bool flag;
    // With 0.25 s a frame, 0.5 s ends on frame 2. At half speed a frame adds 0.125 s of game time,
    // so the same wait takes 4 frames, while the realtime wait still takes 2. A wait of zero, like
    // a routine that has already ended, still costs one frame.
    const std::vector<WaitCase> cases = {
        {"null", 1, [](Host&) { return YieldInstruction(); }, 1},
        {"seconds", 1, [](Host&) { return WaitForSeconds(0.5f); }, 2},
        {"zero seconds", 1, [](Host&) { return WaitForSeconds(0); }, 1},
        {"seconds while time stands still", 0, [](Host&) { return WaitForSeconds(0.25f); }, -1},
        {"seconds at half speed", 0.5f, [](Host&) { return WaitForSeconds(0.5f); }, 4},
        {"real seconds at half speed", 0.5f, [](Host&) { return WaitForSecondsRealtime(0.5f); }, 2},
        {"end of frame", 1, [](Host&) { return WaitForEndOfFrame(); }, 1},
        {"fixed update", 1, [](Host&) { return WaitForFixedUpdate(); }, 1},
        {"until", 1, [](Host&) { return WaitUntil([] { return flag; }); }, 3},
        {"while", 1, [](Host&) { return WaitWhile([] { return !flag; }); }, 3},
        {"a started routine", 1, [](Host& h) { return YieldInstruction(h.StartCoroutine(WaitsHalfASecond())); }, 2},
        {"a routine that already ended", 1, [](Host& h) { return YieldInstruction(h.StartCoroutine(Coroutine())); }, 1},
    };
    for (const WaitCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Brings the frame count and the clock back to the start, so the expected frames hold for
        // each row. The host is made anew after it.
        enginetest::ResetEngine();
        Time::SetTimeScale(test.timeScale);
        flag = false;
        // Runs before the update phase, so the flag turns true on frame 3 early enough for the
        // until and while waits to see it in that same frame.
        int32_t hook = Engine::AddFrameHook(FramePhase::BeforeUpdate, [] { flag = Time::frameCount() >= 3; });
        Host* h = GameObject::Create("Host")->AddComponent<Host>();
        int32_t frame = -1;
        h->StartCoroutine(Resumed([&] { return test.wait(*h); }, &frame));
        Engine::RunFrames(6);
        EXPECT_EQ(frame, test.expectedFrame);
        Engine::RemoveFrameHook(hook);
    }
}

// The first wait resumes after the fixed step of frame 1 has passed, so the second one has to wait
// for the fixed step of frame 2.
Coroutine Phases() {
    co_yield WaitForEndOfFrame();
    Record("end of frame " + std::to_string(Time::frameCount()));
    co_yield WaitForFixedUpdate();
    Record(std::string(Time::inFixedTimeStep() ? "fixed " : "not fixed ") + std::to_string(Time::frameCount()));
}

class LateRecorder : public Behaviour {
protected:
    void LateUpdate() override { Record("late " + std::to_string(Time::frameCount())); }
};

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateAndFixedUpdateInsideTheNextFixedStep) {
    host->gameObject()->AddComponent<LateRecorder>();
    host->StartCoroutine(Phases());
    Engine::RunFrames(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"late 1", "end of frame 1", "fixed 2", "late 2"}));
}

// Two null yields put the end two frames after the beginning.
Coroutine Inner(const char* name) {
    Record(std::string(name) + " begins " + std::to_string(Time::frameCount()));
    co_yield nullptr;
    co_yield nullptr;
    Record(std::string(name) + " ends " + std::to_string(Time::frameCount()));
}

// Waits in two ways: by yielding the coroutine itself, and by yielding the handle of one started
// on the host. In both the outer routine goes on in the frame the inner one ends: 0 + 2 = 2, then
// 2 + 2 = 4.
Coroutine Outer(Host* host) {
    co_yield Inner("inline");
    Record("outer after inline " + std::to_string(Time::frameCount()));
    co_yield host->StartCoroutine(Inner("started"));
    Record("outer after started " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, NestedRoutinesAreWaitedFor) {
    host->StartCoroutine(Outer(host));
    Engine::RunFrames(6);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"inline begins 0", "inline ends 2", "outer after inline 2",
                                                 "started begins 2", "started ends 4", "outer after started 4"}));
}

TEST_F(RoutineTest, DisablingDeactivatingOrDestroyingStopsRoutines) {
    struct Case {
        const char* name;
        std::function<void(Host&)> stop;
    };
    const std::vector<Case> cases = {
        {"disable", [](Host& h) { h.SetEnabled(false); }},
        {"deactivate the parent", [](Host& h) { h.transform()->parent()->gameObject()->SetActive(false); }},
        {"destroy", [](Host& h) { Object::DestroyImmediate(&h); }},
        {"StopAllCoroutines", [](Host& h) { h.StopAllCoroutines(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* parent = GameObject::Create("Parent");
        Host* h = GameObject::Create("Host")->AddComponent<Host>();
        // The host hangs under a parent so that one case can reach it through the hierarchy,
        // without touching the host's own object.
        h->transform()->SetParent(parent->transform());
        int steps = 0;
        CoroutineHandle handle = h->StartCoroutine(Counter(&steps));
        Engine::Tick();
        test.stop(*h);
        Engine::RunFrames(3);
        // One step at the start and one in the tick. The three frames after the stop must add
        // none.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(RoutineRunner::Get().runningCount(), 0u);
}

Coroutine AwaitsHandle(CoroutineHandle* inner, Host* host, int* steps) {
    *inner = host->StartCoroutine(Counter(steps));
    // The handle is stored through the pointer before this wait, so the test can stop the inner
    // routine while the outer one is suspended on it.
    co_yield *inner;
    Record("resumed " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AWaiterGoesOnTheFrameAfterTheRoutineItAwaitsIsStopped) {
    CoroutineHandle inner;
    int steps = 0;
    host->StartCoroutine(AwaitsHandle(&inner, host, &steps));
    Engine::RunFrames(2);
    // Stopping does not resume the waiter on the spot, hence the empty trace on the next line. Two
    // frames have run, so the waiter goes on in frame 3.
    host->StopCoroutine(inner);
    EXPECT_TRUE(Trace().empty());
    Engine::RunFrames(2);
    EXPECT_EQ(Trace(), std::vector<std::string>{"resumed 3"});
}

// Counts destructor calls. As a local of a coroutine it shows when the coroutine's frame is
// destroyed, and whether that happens exactly once.
struct Guarded {
    int* destroyed;
    ~Guarded() { ++*destroyed; }
};

Coroutine StopsItself(Host* host, CoroutineHandle* self, int* destroyed) {
    Guarded guard{destroyed};
    // The first step runs before StartCoroutine returns, so the caller has not yet assigned *self.
    // The handle may be read only after this yield.
    co_yield nullptr;
    host->StopCoroutine(*self);
    Record("after stop, still in the step");
    co_yield nullptr;
    Record("never");
}

// The frame cannot be destroyed while its own code is running, so the stop takes effect at the
// next yield: the first record appears, the second does not.
TEST_F(RoutineTest, StoppingARoutineFromInsideItselfEndsItAfterTheStep) {
    int destroyed = 0;
    CoroutineHandle self;
    self = host->StartCoroutine(StopsItself(host, &self, &destroyed));
    Engine::RunFrames(3);
    EXPECT_EQ(Trace(), std::vector<std::string>{"after stop, still in the step"});
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(self.IsRunning());
}

Coroutine WaitsLong(int* destroyed) {
    Guarded guard{destroyed};
    co_yield WaitForSeconds(100);
}

TEST_F(RoutineTest, StoppingASuspendedRoutineDestroysItsFrame) {
    int destroyed = 0;
    CoroutineHandle handle = host->StartCoroutine(WaitsLong(&destroyed));
    EXPECT_EQ(destroyed, 0);
    // This routine is suspended, so its frame is destroyed within the call and no engine frame has
    // to run first.
    host->StopCoroutine(handle);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());
}

Coroutine Fails(int* steps) {
    ++*steps;
    co_yield nullptr;
    throw std::runtime_error("step failed");
}

TEST_F(RoutineTest, AnExceptionInAStepEndsThatRoutineOnly) {
    LogCapture log;
    int failing = 0, healthy = 0;
    CoroutineHandle bad = host->StartCoroutine(Fails(&failing));
    host->StartCoroutine(Counter(&healthy));
    Engine::RunFrames(3);
    EXPECT_FALSE(bad.IsRunning());
    // The throw comes in the second step, after the counter was raised once. The healthy routine
    // beside it still gets 1 + 3 = 4 steps.
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(healthy, 4);
    EXPECT_TRUE(log.Contains("step failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Host.routine", LogLevel::Error));
}

// A hand-written step object in place of a coroutine. With a count of 2, MoveNext gives true,
// true, false. Current returns a reference to a member, so it is valid as long as the object
// lives.
class Steps : public IEnumerator {
public:
    explicit Steps(int count) : left_(count) {}
    bool MoveNext() override { return left_-- > 0; }
    const YieldInstruction& Current() const override { return current_; }

private:
    int left_;
    WaitForSeconds current_{0.25f};
};

TEST_F(RoutineTest, StepObjectsRunLikeRoutinesAndStopByIdentity) {
    // The test keeps its own shared_ptr, so the raw pointer used to stop the routine stays valid.
    // Ten steps are far more than two frames use up, so it is the stop that ends it.
    auto steps = std::make_shared<Steps>(10);
    CoroutineHandle handle = host->StartCoroutine(steps);
    ASSERT_TRUE(handle.IsRunning());
    Engine::RunFrames(2);
    host->StopCoroutine(steps.get());
    EXPECT_FALSE(handle.IsRunning());

    // MoveNext gives true at the start and on frame 1, then false on frame 2, so three frames are
    // enough.
    CoroutineHandle shortOne = host->StartCoroutine(std::make_shared<Steps>(2));
    Engine::RunFrames(3);
    EXPECT_FALSE(shortOne.IsRunning());
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    int steps = 0;
    EXPECT_TRUE(host->StartCoroutine(Counter(&steps)).IsEmpty());
    // Calling Counter only creates the coroutine. Its body has not begun when the start is
    // refused, so the counter stays at 0.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log.Contains("inactive", LogLevel::Error));
}

TEST_F(RoutineTest, AHiddenPersistentRunnerKeepsItsRoutinesAcrossSceneLoads) {
    SceneManager::RegisterBuilder("Elsewhere", [](Scene&) {});
    GameObject* runner = GameObject::Create("Runner");
    runner->SetHideFlags(HideFlags::HideAndDontSave);
    Object::DontDestroyOnLoad(runner);
    int steps = 0;
    runner->AddComponent<Host>()->StartCoroutine(Counter(&steps));
    SceneManager::LoadScene("Elsewhere");
    Engine::RunFrames(2);
    // One step at the start plus one for each of the two frames: the scene change neither ends the
    // routine nor costs it a step.
    EXPECT_EQ(steps, 3);
    SceneManager::UnregisterBuilder("Elsewhere");
}

}  // namespace

namespace {

// A routine that ended leaves its frame to the next of its size; frames alive at once are apart,
// and a frame too large for the pool is the heap's.
TEST(CoroutineFramePoolTest, AnEndedFrameIsTakenByTheNextOfItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "frames come from the heap under the address sanitizer";
#endif
    void* first = CoroutineFramePool::Allocate(200);
    void* second = CoroutineFramePool::Allocate(200);
    EXPECT_NE(first, second);
    // The size is handed back with the pointer, because the pool uses it to pick the list the
    // block returns to.
    CoroutineFramePool::Free(first, 200);
    // 200 and 250 bytes are one size class.
    EXPECT_EQ(CoroutineFramePool::Allocate(250), first);
    void* large = CoroutineFramePool::Allocate(1 << 16);
    // The large block must not turn up in a list of the pool; the allocation below still has to
    // return first.
    CoroutineFramePool::Free(large, 1 << 16);
    // The order matters: first is freed after second and so is the next to be taken.
    CoroutineFramePool::Free(second, 200);
    CoroutineFramePool::Free(first, 250);
    // Last freed, first taken.
    EXPECT_EQ(CoroutineFramePool::Allocate(200), first);
    CoroutineFramePool::Free(first, 200);
}

}  // namespace
