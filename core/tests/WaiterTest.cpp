/*
 * Checks that waits are pooled by duration, that coroutines sharing one wait still count
 * separately, and how debug messages are joined and cut. The wait pool is shared state that
 * outlives a single test, so its size is compared with an earlier reading and not with a fixed
 * number.
 */
#include "core/DebugEx.h"
#include "core/Waiter.h"
#include "engine/object/Behaviour.h"
#include "engine/tests/EngineTestSupport.h"

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class WaiterTest : public enginetest::EngineFixture {};

TEST_F(WaiterTest, OneSharedWaitPerDuration) {
    EXPECT_EQ(&Waiter::WaitForSeconds(0.5f), &Waiter::WaitForSeconds(0.5f));
    EXPECT_NE(&Waiter::WaitForSeconds(0.5f), &Waiter::WaitForSeconds(0.25f));
    EXPECT_EQ(Waiter::WaitForSeconds(0.25f).seconds(), 0.25f);
    EXPECT_EQ(Waiter::endOffFrame.kind(), YieldInstruction::Kind::EndOfFrame);
    EXPECT_EQ(Waiter::fixedUpdate.kind(), YieldInstruction::Kind::FixedUpdate);

    const size_t before = Waiter::poolSize();
    // These durations are used nowhere else in these tests, so each one must add a new entry.
    for (int i = 0; i < 60; ++i) Waiter::WaitForSeconds(1000.0f + static_cast<float>(i));
    EXPECT_EQ(Waiter::poolSize(), before + 60);
}

Coroutine WaitShared(std::vector<int32_t>* resumed) {
    co_yield Waiter::WaitForSeconds(0.5f);
    resumed->push_back(Time::frameCount());
}

TEST_F(WaiterTest, EachRoutineCountsASharedWaitFromItsOwnYield) {
    class Host : public Behaviour {};
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<int32_t> resumed;
    host->StartCoroutine(WaitShared(&resumed));
    Engine::RunFrames(1);
    host->StartCoroutine(WaitShared(&resumed));
    Engine::RunFrames(3);
    // Each wait of 0.5 s takes two frames: the first routine starts before frame 1 and resumes in
    // frame 2, the second starts one frame later and resumes in frame 3.
    EXPECT_EQ(resumed, (std::vector<int32_t>{2, 3}));  // 0.25 s frames
}

TEST_F(WaiterTest, CheckMessageJoinsPartsAndCutsLongTexts) {
    EXPECT_EQ(DebugEx::CheckMessage("a", nullptr, 3), "a null 3");
    EXPECT_EQ(DebugEx::CheckMessage(), "");
    EXPECT_EQ(DebugEx::CheckMessage(std::optional<std::string>(), 1.5f, true), "null 1.5 True");

    const std::string fits(16352, 'x');
    EXPECT_EQ(DebugEx::CheckMessage(fits), fits);
    const std::string cut = DebugEx::CheckMessage(std::string(16353, 'x'));
    // The dots count toward the limit: 16349 + 3 = 16352.
    EXPECT_EQ(cut, std::string(16349, 'x') + "...");
    // Characters, not bytes: 16,352 two-byte characters still fit.
    std::string wide;
    for (int i = 0; i < 16352; ++i) wide += "\xc3\xa9";
    EXPECT_EQ(DebugEx::CheckMessage(wide), wide);
}

TEST_F(WaiterTest, DebugExLogsNothing) {
    LogCapture log;
    DebugEx::Log("a", 1, nullptr);
    DebugEx::LogWarning("b");
    DebugEx::LogError("c", 2.5);
    DebugEx::Log(static_cast<const Object*>(nullptr), "d");
    EXPECT_TRUE(log.Records().empty());
}

}  // namespace
