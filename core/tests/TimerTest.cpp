/*
 * Drives timers frame by frame on a manual clock and checks which values they report, in which
 * frame and in what order. Callbacks append to a trace or a vector, and the shared executor
 * advances the started timers whenever a test runs frames. Start makes no report itself; the start
 * report comes with a later frame. The frame lengths are mostly binary fractions, so elapsed times
 * add up exactly and can be compared for equality.
 */
#include "core/timer/Counter.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerEx.h"
#include "core/timer/TimerExecutor.h"
#include "engine/tests/EngineTestSupport.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace Molvek::Timer::Core;

namespace {

constexpr float kStep = 1.0f / 64;  // about 60 frames a second, exact in binary

class TimerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Tests that need a coarser frame call this again, even halfway through, and the new
        // length applies to the frames run after it.
        Engine::UseManualClock(kStep);
    }
    // Records "<name>:<value>".
    TimerCallback Note(std::string name) {
        return [this, name](float value) { trace.push_back(name + ":" + Text(value)); };
    }
    // The vector is held by raw pointer, so it must outlive the last frame in which the timer can
    // report.
    TimerCallback Collect(std::vector<float>* into) {
        return [into](float value) { into->push_back(value); };
    }
    static std::string Text(float value) {
        std::string text = std::to_string(value);
        // std::to_string writes six decimals, so "10.000000" is cut to "10." here and to "10" by
        // the next line. The dot protects the zeros of the whole part.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
    // Computed from the raw totals and therefore not rounded, unlike the values passed to
    // callbacks. The cast is needed because ITimer does not offer totalPass.
    static float Remaining(const std::shared_ptr<ITimerCircle>& timer) {
        auto* t = dynamic_cast<Timer*>(timer.get());
        return t->totalSeconds() - t->totalPass();
    }
    std::vector<std::string> trace;
};

TEST_F(TimerTest, ACountdownReportsEachSecondAndItsEnd) {
    auto timer = TimerEx::Countdown(10)->OnCompleted(Note("a"))->On1Second(Note("b"))->Start(0);
    Engine::RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"b:10"}));  // the start report, unrounded
    Engine::RunUntil([&] { return timer->isStopped(); }, RunLimit::Seconds(11));
    // In the last frame the completion report comes before the final second's report, so "a:10"
    // precedes "b:0".
    const std::vector<std::string> expected = {"b:10", "b:9", "b:8", "b:7", "b:6",  "b:5",
                                               "b:4",  "b:3", "b:2", "b:1", "a:10", "b:0"};
    EXPECT_EQ(trace, expected);
    // 10 s at 64 frames a second make 640 frames.
    EXPECT_EQ(Time::frameCount(), 640);  // removed in the frame that reached 10 s
    auto* executor = dynamic_cast<TimerExecutor*>(TimerExecutor::Instance());
    EXPECT_EQ(executor->runningCount(), 0u);
}

TEST_F(TimerTest, ALongFrameReportsOnceAndKeepsTheRemainder) {
    std::vector<float> seen;
    auto timer = TimerEx::Count(0.0f)->On1Second(Collect(&seen))->Start(0);
    // This one frame spans three whole seconds but causes a single report, and the 0.5 s beyond
    // them is kept. Two frames of 0.25 s then complete the next second at 4.0 s; without the
    // remainder it would take four.
    Engine::UseManualClock(3.5f);
    Engine::RunFrames(1);
    EXPECT_EQ(seen, (std::vector<float>{0, 4}));  // start, then once for 3.5 s (3.5 rounds to even)
    Engine::UseManualClock(0.25f);
    Engine::RunFrames(1);
    EXPECT_EQ(seen.size(), 2u);
    Engine::RunFrames(1);  // 0.5 s after the long frame
    EXPECT_EQ(seen, (std::vector<float>{0, 4, 4}));
}

TEST_F(TimerTest, AReportAddedLateFiresAtTheNextFrameThenOnWholeSeconds) {
    Engine::UseManualClock(0.25f);
    auto timer = TimerEx::Count(0.0f);
    timer->Start(0);
    Engine::RunFrames(21);  // 5.25 s elapsed
    std::vector<float> at;
    auto* t = dynamic_cast<Timer*>(timer.get());
    // The callback takes the raw pointer because a shared one would make the timer own itself.
    // Added at 5.25 s, it first fires at 5.5 s and then at 6.0 s, not 6.5 s, as its schedule
    // follows the timer's whole seconds.
    timer->On1Second([&](float) { at.push_back(t->totalPass()); });
    Engine::RunFrames(8);
    EXPECT_EQ(at, (std::vector<float>{5.5f, 6.0f, 7.0f}));
}

TEST_F(TimerTest, ReportsAreRoundedAtTheirIntervalsScale) {
    const std::vector<std::pair<float, float>> scales = {{1, 1}, {0.5f, 10}, {0.25f, 100}, {10, 10}, {3600, 1000}};
    for (const auto& [interval, scale] : scales) {
        Counter counter(interval, {}, CounterType::Interval, 0);
        EXPECT_EQ(counter.digits(), scale) << interval;
    }

    Engine::UseManualClock(0.375f);
    std::vector<float> tenths, seconds;
    // Two reports on one timer are rounded separately, each at the scale of its own interval.
    TimerEx::Countdown(20)->OnInterval(10, Collect(&tenths))->On1Second(Collect(&seconds))->Start(0);
    Engine::RunFrames(27);                              // 10.125 s
    EXPECT_EQ(tenths, (std::vector<float>{20, 9.9f}));  // 9.875 to tenths
    ASSERT_GE(seconds.size(), 2u);
    EXPECT_EQ(seconds[1], 19);  // 18.875 at 1.125 s, to whole seconds
}

struct CircleCase {
    const char* name;
    bool countdown;
    std::vector<float> expected;
};

TEST_F(TimerTest, CircleReportsRunWithinEachCircle) {
    Engine::UseManualClock(0.25f);
    // Circles last 2 s here. Counting up, the end of a circle reads fmod(2, 2) = 0. Counting down,
    // the same frame takes fmod(2, 3) = 2 and reports 2 - 2 = 0, so the end of the circle is seen
    // and not the next start value of 2.
    const std::vector<CircleCase> cases = {
        {"count", false, {0, 1, 0, 1, 0}},
        {"countdown", true, {2, 1, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> seconds, circles;
        auto timer = c.countdown ? TimerEx::Countdown(4) : TimerEx::Count(4);
        timer->Circle(2);
        timer->OnCircle1Second(Collect(&seconds))->OnCircleCompleted(Collect(&circles))->Start(0);
        Engine::RunUntil([&] { return timer->isStopped(); }, RunLimit::Seconds(5));
        EXPECT_EQ(seconds, c.expected);
        EXPECT_EQ(circles, (std::vector<float>{1, 1}));
    }
}

TEST_F(TimerTest, CeilDiffCountsWholeSecondsOnTheServerClock) {
    const double now = 1700000000;
    TimerEx::SetServerTime(now);
    // Rounding goes up, not away from zero: 59.2 s ahead gives 60, while half a second past gives
    // 0.
    const std::vector<std::pair<double, int32_t>> cases = {{now + 59.2, 60}, {now - 0.5, 0}, {now - 2, -2}};
    for (const auto& [at, seconds] : cases) EXPECT_EQ(TimerEx::CeilDiff(at), seconds) << at - now;
    // No frame has run since the time was set, so the manual clock has not moved and exact
    // equality holds.
    EXPECT_EQ(TimerEx::Add(0), now);
    EXPECT_EQ(TimerEx::Diff(now + 5), 5);
}

TEST_F(TimerTest, AServerClockCorrectionShiftsRunningTimersAndDelaysOnce) {
    Engine::UseManualClock(0.25f);
    const double now = 1700000000;
    TimerEx::SetServerTime(now);
    Engine::RunFrames(1);  // the first setting's correction from the device clock is applied here
    auto running = TimerEx::Countdown(100);
    running->Start(0);
    auto paused = TimerEx::Countdown(100);
    paused->Start(0);
    std::vector<float> started;
    // The 30 s correction below uses up this 10 s delay and also counts for the timer itself: its
    // second report is 70, not about 80.
    auto pending = TimerEx::Countdown(100)->On1Second(Collect(&started))->Start(10);
    Engine::RunFrames(1);
    paused->SetPause(true);
    const float runningBefore = Remaining(running);
    const float pausedBefore = Remaining(paused);

    TimerEx::SetServerTime(TimerEx::Add(0) + 30);
    Engine::RunFrames(1);
    // 30 s of correction plus the 0.25 s frame; the paused timer takes neither.
    EXPECT_FLOAT_EQ(Remaining(running), runningBefore - 30.25f);
    EXPECT_EQ(Remaining(paused), pausedBefore);
    // The 10 s delay ran out in that frame; the first update follows in the same pass.
    EXPECT_EQ(started, (std::vector<float>{100, 70}));
    EXPECT_DOUBLE_EQ(TimerEx::Add(0), now + 0.75 + 30);  // the clock itself moved by the frame only

    Engine::RunFrames(1);
    // Only another 0.25 s is gone, so the correction was not applied a second time.
    EXPECT_FLOAT_EQ(Remaining(running), runningBefore - 30.5f);
}

// A bound method gives a callback that can be built again and still compare equal, which
// RemoveEvent relies on.
struct Listener {
    std::vector<float> seen;
    void On(float value) { seen.push_back(value); }
};

TEST_F(TimerTest, RemovingReportsAndOwnersEndsTheirReports) {
    Engine::UseManualClock(0.5f);
    Listener listener;
    auto timer = TimerEx::Count(0.0f)->On1Second(TimerCallback::Bind(&listener, &Listener::On))->Start(0);
    Engine::RunFrames(2);
    ASSERT_EQ(listener.seen.size(), 2u);
    timer->RemoveEvent(TimerCallback::Bind(&listener, &Listener::On));
    Engine::RunFrames(4);
    EXPECT_EQ(listener.seen.size(), 2u);

    // Only the address matters: it is the key under which both timers are registered.
    int owner = 0;
    std::vector<float> owned;
    auto first = TimerEx::Countdown(&owner, 10)->On1Second(Collect(&owned))->Start(0);
    auto second = TimerEx::OnTimer(&owner, 1, Collect(&owned));
    EXPECT_EQ(TimerEx::hookCount(&owner), 2u);
    TimerEx::RemoveTimer(&owner);
    EXPECT_TRUE(first->isStopped());
    EXPECT_TRUE(second->isStopped());
    EXPECT_EQ(TimerEx::hookCount(&owner), 0u);
    Engine::RunFrames(4);
    // Both timers were removed before a frame ran, so not even their start reports appear.
    EXPECT_TRUE(owned.empty());
}

TEST_F(TimerTest, ALengthOfZeroOrLessGivenLaterEndsTheTimer) {
    for (float length : {0.0f, -5.0f}) {
        std::vector<float> seen;
        auto timer = TimerEx::Countdown(10)->On1Second(Collect(&seen))->OnCompleted(Collect(&seen))->Start(0);
        Engine::RunFrames(2);
        seen.clear();
        timer->SetTotalSeconds(length);
        // The timer stops inside the setter, and neither a completion nor a last second is
        // reported afterwards.
        EXPECT_TRUE(timer->isStopped()) << length;
        Engine::RunFrames(2);
        EXPECT_TRUE(seen.empty()) << length;
    }
    // Given at creation, zero means a timer without an end, unlike zero given later.
    auto noEnd = TimerEx::Countdown(0.0f);
    EXPECT_EQ(noEnd->totalSeconds(), std::numeric_limits<float>::max());
}

TEST_F(TimerTest, AReportEveryZeroSecondsFiresEveryFrame) {
    std::vector<float> seen;
    // The returned pointer is dropped, so a started timer must be kept alive without the caller.
    TimerEx::Count(0.0f)->OnInterval(0, Collect(&seen))->Start(0);
    Engine::RunFrames(5);
    EXPECT_EQ(seen.size(), 6u);  // the start report and one per frame
}

TEST_F(TimerTest, AFailingReportIsLoggedAndTheOthersGoOn) {
    LogCapture log;
    std::vector<float> seen;
    // The failing timer starts first, so an exception that escaped could keep the second one from
    // reporting.
    TimerEx::Count(0.0f)->On1Second([](float) { throw std::runtime_error("bad report"); })->Start(0);
    TimerEx::Count(0.0f)->On1Second(Collect(&seen))->Start(0);
    Engine::RunFor(2);
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 2}));
    EXPECT_TRUE(log.Contains("bad report", LogLevel::Error));
}

TEST_F(TimerTest, AfterTheQuitNoticeNothingStartsAndTheClockReadsZero) {
    // Set before the quit to show that even a clock already running reads zero afterwards.
    TimerEx::SetServerTime(1700000000);
    std::vector<float> seen;
    Application::Quit();
    EXPECT_EQ(TimerEx::Add(0), 0);
    EXPECT_EQ(TimerEx::Diff(5), 0);
    auto timer = TimerEx::Count(0.0f)->On1Second(Collect(&seen))->Start(0);
    Engine::RunFrames(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(GameObject::Find("Molvek.Timer.Core.TimerExecutor"), nullptr);
}

TEST_F(TimerTest, TheExecutorStartsFromTheDeviceClock) {
    const double before = std::floor(TimerEx::Add(0));
    // Seconds since 1970, so a clock starting from zero would fail here.
    EXPECT_GT(before, 1.6e9);
    GameObject* executor = GameObject::Find("Molvek.Timer.Core.TimerExecutor");
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(executor->hideFlags(), HideFlags::HideAndDontSave);
}

}  // namespace
