/*
 * Drives the game clock and its keyed deadlines by running engine frames by hand, so elapsed time
 * is exact and no test waits. Server time is set first and then advances with the engine clock,
 * while deadlines are handled on the fixed step and leave their trace in the heard list or in the
 * clock's record of silent completions. The calendar tests set a moment and ask for day and week
 * boundaries in UTC and in the fixture's zone. The clock and the process time zone outlive a
 * single test, so TearDown resets both.
 */
#include "engine/loop/Engine.h"
#include "engine/runtime/DateTime.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/time/TimeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using Korvane::Slot::TimeManager;
using Callback = engine::MulticastDelegate<void()>;

constexpr int64_t kDay = TimeManager::oneDayMilliseconds;

// Subtracting the epoch gives ticks, which the division turns into milliseconds. The arguments are
// read as UTC, whatever TZ says.
int64_t UnixMilliseconds(int year, int month, int day, int hour = 0) {
    return (engine::DateTime(year, month, day, hour) - engine::DateTime::UnixEpoch()) /
           engine::DateTime::TicksPerMillisecond;
}

// At namespace scope because the clock is handed a plain function, which cannot capture the
// fixture.
int64_t deviceNow = 0;
int64_t DeviceNow() { return deviceNow; }

// The game clock on the manual engine clock (0.25 s frames, one fixed step each), in a time zone
// three hours east of UTC, with the device clock held by the test.
class TimeManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* zone = std::getenv("TZ");
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (zone) savedZone = zone;
        // POSIX writes the offset with the sign reversed, so -3 means three hours ahead of UTC.
        // The C library picks the change up at tzset.
        setenv("TZ", "XST-3", 1);
        tzset();
        TimeManager::SetDeviceClock(&DeviceNow);
    }
    void TearDown() override {
        // Drops deadlines still pending, whose callbacks from Note hold a pointer to this fixture.
        if (TimeManager* clock = TimeManager::Instance()) clock->Reset();
        TimeManager::SetDeviceClock(nullptr);
        // An empty optional means TZ was not set at all, which is restored by unsetting it and not
        // by an empty value.
        if (savedZone)
            setenv("TZ", savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        EngineFixture::TearDown();
    }
    Callback Note(std::string what) {
        Callback callback;
        callback.Add([this, what] { heard.push_back(what); });
        return callback;
    }

    engine::LogCapture log;
    std::optional<std::string> savedZone;
    std::vector<std::string> heard;
};

TEST_F(TimeManagerTest, TheClockReadsZeroUntilSetThenRunsOnTheEngineClock) {
    TimeManager::SetServerTime(0);  // the stopwatch of an earlier test is restarted here
    const int64_t set = UnixMilliseconds(2026, 3, 4, 10);
    TimeManager::SetServerTime(set);
    EXPECT_EQ(TimeManager::CurrentTime(), set);
    // Four frames of 0.25 s are the 1000 ms added below; ServerTime still returns the value that
    // was set.
    engine::Engine::RunFrames(4);
    EXPECT_EQ(TimeManager::CurrentTime(), set + 1000);
    EXPECT_EQ(TimeManager::ServerTime(), set);
    EXPECT_EQ(TimeManager::CurrentTime_Local(), set + 1000 + 3 * 3600 * 1000);
    // At 10:00:01 UTC there are 14 hours less a second to midnight; locally it is 13:00:01, which
    // leaves 11 hours less a second.
    EXPECT_EQ(TimeManager::TimeUntilEndOfDay(), 14 * 3600 * 1000 - 1000);
    EXPECT_EQ(TimeManager::TimeUntilEndOfDay_Local(), 11 * 3600 * 1000 - 1000);
}

TEST_F(TimeManagerTest, DeadlinesFallDueByKeyOnTheFixedStep) {
    TimeManager::SetServerTime(1'000'000);
    TimeManager* clock = TimeManager::Instance();

    // Two due in the same step, both handled there; the one without a callback is recorded.
    TimeManager::AddListener_CoolDown(0.5f, Note("a"), "a");
    TimeManager::AddListener_CoolDown(0.5f, {}, "silent");
    const auto cancelled = TimeManager::AddListener_CoolDown(0.5f, Note("cancelled"), "cancelled");
    TimeManager::AddListener_CoolDown(0.75f, Note("later"));  // a generated key
    EXPECT_NE(TimeManager::GetRequest_byKey("TimeManager_DefaultKey1"), nullptr);
    // Time left is in ticks of 100 ns, 10,000 to the millisecond, unlike the clock's own
    // milliseconds.
    EXPECT_EQ(cancelled->Timeleft(), 500 * 10'000);
    TimeManager::RemoveListener(cancelled);
    EXPECT_EQ(TimeManager::GetRequest_byKey("cancelled"), nullptr);

    // The first step reaches 0.25 s, when nothing is due. The second reaches 0.5 s and completes
    // "a" and "silent"; the third reaches 0.75 s and calls "later".
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(clock->CheckRequestAlreadyComplete_byKey("silent"));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(clock->CheckRequestAlreadyComplete_byKey("a")) << "a callback is not recorded as completed";
    EXPECT_TRUE(clock->CheckRequestAlreadyComplete_byKey("silent"));
    EXPECT_FALSE(clock->CheckRequestAlreadyComplete_byKey("silent")) << "forgotten once asked for";
    // The countdown flag stays up while "later" is pending and drops once no deadline is left.
    EXPECT_TRUE(clock->countdown);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "later"}));
    EXPECT_FALSE(clock->countdown);
    engine::Engine::RunFrames(8);
    EXPECT_EQ(heard.size(), 2u) << "cancelled by its request, never called";

    // Re-arming a key whose deadline completed silently clears that record first.
    TimeManager::AddListener_CoolDown(0.25f, {}, "silent");
    engine::Engine::RunFrames(1);
    // The completion from the step before has not been asked for, so without the clearing this new
    // deadline would look finished already.
    TimeManager::AddListener_CoolDown(10, {}, "silent");
    EXPECT_FALSE(clock->CheckRequestAlreadyComplete_byKey("silent"));
    TimeManager::RemoveListener(std::string("silent"));
    // The first call succeeds, because "a" left the pending set when it fell due; the second finds
    // it pending and throws.
    EXPECT_THROW((TimeManager::AddListener_CoolDown(1, {}, "a"), TimeManager::AddListener_CoolDown(1, {}, "a")),
                 std::invalid_argument)
        << "a key that is pending already";
}

TEST_F(TimeManagerTest, ACallbackMayArmItsOwnKeyAgainOrAnotherAndAFailingOneStopsNoOther) {
    TimeManager::SetServerTime(0);
    int ticks = 0;
    Callback tick;
    tick.Add([&] {
        // The delegate is captured by reference, so the re-arm passes it with this lambda already
        // added. It stops at the third call and leaves nothing pending that refers to the test's
        // locals.
        if (++ticks < 3) TimeManager::AddListener_CoolDown(0.25f, tick, "tick");  // re-arm under the same key
    });
    Callback spawn;
    spawn.Add([&] {
        heard.push_back("spawn");
        TimeManager::AddListener(TimeManager::CurrentTime(), Note("spawned"), "spawned");  // due at once
        TimeManager::RemoveListener(std::string("removed"));                               // due in this same step
    });
    Callback failing;
    failing.Add([] { throw std::runtime_error("broken deadline"); });
    // Armed ahead of the others, so its exception would be the one to cut the step short if it
    // were not caught and logged.
    TimeManager::AddListener_CoolDown(0.25f, failing, "failing");
    TimeManager::AddListener_CoolDown(0.25f, tick, "tick");
    TimeManager::AddListener_CoolDown(0.25f, spawn, "spawn");
    TimeManager::AddListener_CoolDown(0.25f, Note("removed"), "removed");

    engine::Engine::RunFrames(1);
    // "removed" was due in this step too, but the spawn callback cancelled it before its turn.
    EXPECT_EQ(heard, (std::vector<std::string>{"spawn"}));
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(log.Contains("broken deadline", engine::LogLevel::Error));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"spawn", "spawned"})) << "a key added from a callback waits a step";
    // The ticks fall in steps one, two and three; the remaining steps show that no fourth comes.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(TimeManager::Instance()->countdown);
}

TEST_F(TimeManagerTest, ResettingFromACallbackEndsTheStepSafely) {
    TimeManager::SetServerTime(0);
    Callback reset;
    reset.Add([] { TimeManager::Instance()->Reset(); });
    TimeManager::AddListener_CoolDown(0.25f, reset, "reset");
    // Due in the same step as the reset, so it checks that the step does not go on to call a
    // deadline that has just been dropped.
    TimeManager::AddListener_CoolDown(0.25f, Note("after"), "after");
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(heard.empty()) << "the reset emptied the pending deadlines";
    EXPECT_EQ(TimeManager::GetRequest_byKey("after"), nullptr);
}

TEST_F(TimeManagerTest, WeekAndDayBoundariesInLocalTime) {
    // Wednesday 2026-03-04 22:00 UTC is Thursday 01:00 local.
    TimeManager::SetServerTime(UnixMilliseconds(2026, 3, 4, 22));
    // From Thursday 01:00 local to the next local midnight.
    const int64_t restOfDay = 23 * 3600 * 1000;
    struct Case {
        int32_t target;
        int64_t expected;
    };
    // Days run from Sunday as 0, and the wait lasts to the end of the target day. Thursday is 4
    // and ends in 23 hours; Wednesday has just ended, so its next end is six days later; Sunday's
    // is three days after Thursday's.
    for (const Case& c :
         {Case{4, restOfDay}, Case{3, 6 * kDay + restOfDay}, Case{5, kDay + restOfDay}, Case{0, 3 * kDay + restOfDay}})
        EXPECT_EQ(TimeManager::TimeUntilEndOfWeek_Local(c.target), c.expected) << "target day " << c.target;
    EXPECT_LT(TimeManager::TimeUntilEndOfWeek_Local(4), kDay);
    // Weeks count from Thursday 1970-01-01 UTC.
    EXPECT_EQ(TimeManager::TimeUntilEndOfWeek(), 2 * 3600 * 1000);

    const int64_t now = TimeManager::CurrentTime();
    // An hour back is Wednesday 21:00 UTC, the same day, and 23 hours back is Tuesday 23:00.
    // Locally, two hours back is already Wednesday 23:00, so the local day has changed though the
    // UTC day has not.
    EXPECT_FALSE(TimeManager::IsDayChanged(now - 3600 * 1000));
    EXPECT_TRUE(TimeManager::IsDayChanged(now - 23 * 3600 * 1000));
    EXPECT_TRUE(TimeManager::IsDayChanged_Local(now - 2 * 3600 * 1000)) << "local midnight was an hour ago";
}

TEST_F(TimeManagerTest, TheDayChangesExactlyAtMidnightToTheMillisecond) {
    const int64_t midnight = UnixMilliseconds(2026, 3, 5, 0);
    TimeManager::SetServerTime(midnight + 1000);
    // One millisecond before midnight belongs to the old day and midnight itself to the new one,
    // so the comparison must not round to seconds or minutes.
    EXPECT_TRUE(TimeManager::IsDayChanged(midnight - 1));
    EXPECT_TRUE(TimeManager::IsDayChanged(midnight - 60 * 1000));
    EXPECT_FALSE(TimeManager::IsDayChanged(midnight));
    EXPECT_FALSE(TimeManager::IsDayChanged(midnight + 1000));
}

TEST_F(TimeManagerTest, SameDayComparesWithTheDeviceClockInLocalTime) {
    TimeManager::SetServerTime(UnixMilliseconds(2020, 1, 1));  // ignored by these
    deviceNow = UnixMilliseconds(2026, 3, 4, 22);              // Thursday 01:00 local
    // 21:30 UTC is 00:30 local, on the same Thursday as the device clock.
    EXPECT_TRUE(TimeManager::IsSameDay(UnixMilliseconds(2026, 3, 4, 21) + 30 * 60 * 1000));
    EXPECT_FALSE(TimeManager::IsSameDay(UnixMilliseconds(2026, 3, 4, 20)));  // Wednesday 23:00 local
    EXPECT_TRUE(TimeManager::IsPreviousDays(UnixMilliseconds(2026, 3, 4, 20)));
    // 21:00 UTC is exactly local midnight, which already counts as Thursday; an hour earlier is
    // still Wednesday.
    EXPECT_FALSE(TimeManager::IsPreviousDays(UnixMilliseconds(2026, 3, 4, 21)));
    // The same edge a day later: 21:00 UTC on the 5th opens local Friday, while 20:00 is still
    // Thursday 23:00.
    EXPECT_TRUE(TimeManager::IsNextDays(UnixMilliseconds(2026, 3, 5, 21)));
    EXPECT_FALSE(TimeManager::IsNextDays(UnixMilliseconds(2026, 3, 5, 20)));
}

}  // namespace
