/*
 * Checks the timer pool and the long-press buttons by logging callbacks in the order they fire.
 * The first tests go through TimeManager's static calls and let engine frames move the clock; the
 * next ones own a TimerPool and step it by calling Update themselves, which makes each step exact.
 * The button tests send pointer events by hand around a stretch of simulated time. Comparing whole
 * logs catches extra, missing and reordered callbacks alike.
 */
#include "ui/core/TimeManager.h"
#include "ui/core/TimerPool.h"
#include "ui/widgets/LongPressButton.h"
#include "ui/widgets/PressReactingButton.h"

#include "engine/tests/EngineTestSupport.h"

#include <string>
#include <vector>

using namespace engine;
using Pellarine::Lobby::Times::TimeManager;
using Pellarine::Lobby::Times::TimerPool;

namespace {

class TimerPoolTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The tests start timers through the static calls and read the counts from this instance's
        // pool.
        manager = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    }
    TimeManager* manager = nullptr;
    std::vector<std::string> fired;
};

TEST_F(TimerPoolTest, DelaysFireOnTheClockAndCancelsHoldOnce) {
    TimeManager::WaitForSeconds(0, [this] { fired.push_back("zero"); });
    const int32_t later = TimeManager::WaitForSeconds(1, [this] { fired.push_back("later"); });
    TimeManager::WaitForSeconds(0.5f, [this] { fired.push_back("half"); });
    Engine::Tick();
    EXPECT_EQ(fired, (std::vector<std::string>{"zero"}));
    TimeManager::CancelTime(later);
    // The second cancel of the same id must do nothing. If it handed the timer back again, the
    // idle count below would come to 101 instead of 100.
    TimeManager::CancelTime(later);
    Engine::RunFor(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "half"}));
    EXPECT_EQ(manager->TimesPool().runningCount(), 0u);
    EXPECT_EQ(manager->TimesPool().idleCount(), 100u);
}

TEST_F(TimerPoolTest, PausedGameTimeAdvancesOnlyRealTimeTimers) {
    TimeManager::WaitForSeconds(0.5f, [this] { fired.push_back("game"); });
    TimeManager::WaitForSeconds(
        0.5f, [this] { fired.push_back("real"); }, true);
    TimeManager::Pause();
    EXPECT_TRUE(TimeManager::IsPause());
    // Both timers ask for 0.5 s, but only the one started with the real-time flag may run out
    // while paused. The other needs the frames after Resume.
    Engine::RunFrames(4);
    EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
    TimeManager::Resume();
    Engine::RunFrames(4);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TimerPoolTest, CallbacksMayStartAndCancelTimersDuringTheStep) {
    // Two places are enough for the two timers started below, so the one started inside a callback
    // finds no idle timer.
    TimerPool pool(2);
    int32_t victim = 0;
    pool.TimeStart(
        0,
        [&] {
            fired.push_back("first");
            // The id is captured by reference because it is only assigned after this callback has
            // been registered. By the time Update runs the callback, it holds the second timer's
            // id.
            pool.CancelTime(victim);
            pool.TimeStart(
                0, [&] { fired.push_back("started inside"); }, false);
        },
        false);
    victim = pool.TimeStart(
        0, [&] { fired.push_back("cancelled"); }, false);
    // Both timers are due in this step. The first cancels the second before its turn, and the
    // timer started inside waits for the next Update even with a delay of 0.
    pool.Update();
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    pool.Update();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "started inside"}));
    EXPECT_EQ(pool.runningCount(), 0u);
    EXPECT_EQ(pool.totalCount(), 3);  // the busy pool grew by one
    EXPECT_EQ(pool.idleCount(), 3u);
}

TEST_F(TimerPoolTest, TheHundredAndFirstTimerIsMadeAndKept) {
    TimerPool pool(100);
    int32_t last = 0;
    for (int i = 0; i < 101; ++i)
        last = pool.TimeStart(
            1, [] {}, false);
    // Ids run from 1 here, so the timer made beyond the 100 prepared ones has id 101.
    EXPECT_EQ(last, 101);
    pool.CancelTime(last);
    pool.Update();
    // The other 100 timers are still running, so the one idle timer is the extra one. It stays in
    // the pool, and the next start hands out id 101 again.
    EXPECT_EQ(pool.idleCount(), 1u);
    EXPECT_EQ(pool.TimeStart(
                  1, [] {}, false),
              101);
}

// Holds measured on 0.05 s frames, so each tenth-of-a-second tick lands on a frame.
class PressButtonTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::UseManualClock(0.05f);
    }
    template <class B>
    B* Make() {
        auto* button = GameObject::Create("Press")->AddComponent<B>();
        button->OnClick.AddListener(Delegate<void()>([this] { log.push_back("click"); }));
        button->OnLongPressDown.AddListener(Delegate<void()>([this] { log.push_back("down@" + Tenths()); }));
        button->OnLongPressUp.AddListener(Delegate<void()>([this] { log.push_back("up"); }));
        return button;
    }
    // Adding 0.5 before the cut rounds to the nearest tenth, so a clock slightly under 0.8 s still
    // reads 8.
    static std::string Tenths() { return std::to_string(static_cast<int>(Time::time() * 10 + 0.5)); }
    // Sends the click after the release even when the press was long, so it is up to the button to
    // swallow it.
    void Press(LongPressButton* button, double seconds) {
        PointerEventData data(nullptr);
        button->OnPointerDown(data);
        Engine::RunFor(seconds);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }
    std::vector<std::string> log;
};

TEST_F(PressButtonTest, ShortPressClicksAndLongPressDoesNot) {
    auto* button = Make<LongPressButton>();
    Press(button, 0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    log.clear();
    Press(button, 1.0);
    // The first press used up 0.3 s of the clock, so the long press is due at 0.8 s.
    EXPECT_EQ(log, (std::vector<std::string>{"down@8", "up"}));  // 0.5 s after the press at 0.3
}

TEST_F(PressButtonTest, PressReactingRepeatsEveryTenthWhileHeld) {
    auto* button = Make<PressReactingButton>();
    Press(button, 1.0);
    // The first call comes after 0.5 s and then one each tenth up to the release at 1.0 s, which
    // makes six. The release is reported once and there is no click.
    EXPECT_EQ(log, (std::vector<std::string>{"down@5", "down@6", "down@7", "down@8", "down@9", "down@10", "up"}));
    log.clear();
    // Released 0.05 s before the threshold. The extra 0.5 s of running shows that no long press
    // arrives late.
    Press(button, 0.45);
    Engine::RunFor(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

}  // namespace
