/*
 * Checks that calls which belong to the main thread work there, and that they end the process with
 * a message naming the entry point when made from another thread. The fixture skips the tests in a
 * build without these checks.
 */
#include "EngineTestSupport.h"

#include "engine/loop/MainThread.h"

#include <thread>

using namespace engine;

namespace {

class MainThreadTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        if (!MainThread::Checks()) GTEST_SKIP() << "built without main-thread checks";
        // The threadsafe style runs the test program afresh for a death test, which suits
        // statements that start threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EngineFixture::SetUp();
    }
};

TEST_F(MainThreadTest, MainThreadOnlyEntryPointsRunOnTheThreadThatRunsFrames) {
    Engine::Tick();
    GameObject* made = GameObject::Create("OnTheMainThread");
    const int32_t hook = Engine::AddFrameHook(FramePhase::AfterUpdate, [] {});
    Engine::RemoveFrameHook(hook);
    EXPECT_TRUE(made);
}

TEST_F(MainThreadTest, AnEntryPointCalledFromAnotherThreadIsReportedByNameWhereItHappens) {
    Engine::Tick();
    struct Case {
        const char* entry;
        void (*call)();
    };
    // Creating a GameObject is expected to be reported as Object::Object: the name is that of the
    // base constructor, not of Create.
    const Case cases[] = {
        {"Object::Object", [] { GameObject::Create("OffTheMainThread"); }},
        {"Engine::AddFrameHook", [] { Engine::AddFrameHook(FramePhase::AfterUpdate, [] {}); }},
        {"Engine::Tick", [] { Engine::Tick(); }},
    };
    for (const Case& c : cases) {
        // The thread starts inside the statement, so it runs in the child process that dies, and
        // the loop goes on here.
        EXPECT_DEATH(std::thread(c.call).join(), std::string(c.entry) + " called off the main thread") << c.entry;
    }
}

}  // namespace
