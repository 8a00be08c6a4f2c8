/*
 * Drives tweens by hand through Tweens::Update and checks the values they write, the callbacks
 * they fire and when their handles go dead. Tweens read and write plain variables through getter
 * and setter lambdas, so a test sets a variable, creates a tween, steps the time and compares.
 * Easing, delays, loops, sequences, value types, curves, paths and transforms are covered in turn.
 * The later fixture runs the engine's frame loop or its objects too. The tween list is shared by
 * the process, which is why the fixtures clear it before and after each test.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Holds the float most tests tween and the log their callbacks write to. The lambdas capture the
// fixture, so no tween may outlive it.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::Clear(); }
    // Drops the tweens while the variables they write to still exist in the fixture.
    void TearDown() override { Tweens::Clear(); }

    // Passes one dt as both scaled and unscaled time, so a tween's choice of clock makes no
    // difference in tests that use this.
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) Tweens::Update(dt, dt);
    }

    // The start value is not passed in: the tween reads it through the getter when it starts, so a
    // test may set value before the first step.
    Tween FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    float value = 0;
    std::vector<std::string> events;
};

// One ease and the fractions it should give at five even points; above 1 or below 0 is right for
// eases that overshoot.
struct EaseRow {
    Ease ease;
    const char* name;
    float expected[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out by hand from the closed forms (Back overshoot and Elastic amplitude 1.70158, period 0.3).
const EaseRow kEaseTable[] = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, "InSine", {0.000000f, 0.076120f, 0.292893f, 0.617317f, 1.000000f}},
    {Ease::OutSine, "OutSine", {0.000000f, 0.382683f, 0.707107f, 0.923880f, 1.000000f}},
    {Ease::InOutSine, "InOutSine", {0.000000f, 0.146447f, 0.500000f, 0.853553f, 1.000000f}},
    {Ease::InQuad, "InQuad", {0.000000f, 0.062500f, 0.250000f, 0.562500f, 1.000000f}},
    {Ease::OutQuad, "OutQuad", {0.000000f, 0.437500f, 0.750000f, 0.937500f, 1.000000f}},
    {Ease::InOutQuad, "InOutQuad", {0.000000f, 0.125000f, 0.500000f, 0.875000f, 1.000000f}},
    {Ease::InCubic, "InCubic", {0.000000f, 0.015625f, 0.125000f, 0.421875f, 1.000000f}},
    {Ease::OutCubic, "OutCubic", {0.000000f, 0.578125f, 0.875000f, 0.984375f, 1.000000f}},
    {Ease::InOutCubic, "InOutCubic", {0.000000f, 0.062500f, 0.500000f, 0.937500f, 1.000000f}},
    {Ease::InQuart, "InQuart", {0.000000f, 0.003906f, 0.062500f, 0.316406f, 1.000000f}},
    {Ease::OutQuart, "OutQuart", {0.000000f, 0.683594f, 0.937500f, 0.996094f, 1.000000f}},
    {Ease::InOutQuart, "InOutQuart", {0.000000f, 0.031250f, 0.500000f, 0.968750f, 1.000000f}},
    {Ease::InQuint, "InQuint", {0.000000f, 0.000977f, 0.031250f, 0.237305f, 1.000000f}},
    {Ease::OutQuint, "OutQuint", {0.000000f, 0.762695f, 0.968750f, 0.999023f, 1.000000f}},
    {Ease::InOutQuint, "InOutQuint", {0.000000f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {Ease::InExpo, "InExpo", {0.000000f, 0.005524f, 0.031250f, 0.176777f, 1.000000f}},
    {Ease::OutExpo, "OutExpo", {0.000000f, 0.823223f, 0.968750f, 0.994476f, 1.000000f}},
    {Ease::InOutExpo, "InOutExpo", {0.000000f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {Ease::InCirc, "InCirc", {0.000000f, 0.031754f, 0.133975f, 0.338562f, 1.000000f}},
    {Ease::OutCirc, "OutCirc", {0.000000f, 0.661438f, 0.866025f, 0.968246f, 1.000000f}},
    {Ease::InOutCirc, "InOutCirc", {0.000000f, 0.066987f, 0.500000f, 0.933013f, 1.000000f}},
    {Ease::InBack, "InBack", {0.000000f, -0.064137f, -0.087698f, 0.182590f, 1.000000f}},
    {Ease::OutBack, "OutBack", {0.000000f, 0.817410f, 1.087697f, 1.064137f, 1.000000f}},
    {Ease::InOutBack, "InOutBack", {0.000000f, -0.099682f, 0.500000f, 1.099682f, 1.000000f}},
    {Ease::InBounce, "InBounce", {0.000000f, 0.027344f, 0.234375f, 0.527344f, 1.000000f}},
    {Ease::OutBounce, "OutBounce", {0.000000f, 0.472656f, 0.765625f, 0.972656f, 1.000000f}},
    {Ease::InOutBounce, "InOutBounce", {0.000000f, 0.117188f, 0.500000f, 0.882812f, 1.000000f}},
    {Ease::InElastic, "InElastic", {0.000000f, -0.005524f, -0.052884f, -0.122379f, 1.000000f}},
    {Ease::OutElastic, "OutElastic", {0.000000f, 0.700844f, 0.978366f, 1.005524f, 1.000000f}},
    {Ease::InOutElastic, "InOutElastic", {0.000000f, 0.025797f, 0.500000f, 1.001858f, 1.000000f}},
};

TEST_F(TweenTest, EasedValuesFollowTheTableOverTheTweensTimeline) {
    for (const EaseRow& row : kEaseTable) {
        SCOPED_TRACE(row.name);
        // Leaves no tween from the last row writing to the same value.
        Tweens::Clear();
        value = 10;
        // 10 -> 110 over 2 s, sampled every 0.5 s.
        Tween tween = FloatTo(110, 2).SetEase(row.ease);
        // An update of no length still starts the tween and writes its first value, so t = 0 can
        // be sampled.
        Step(0);
        EXPECT_NEAR(value, 10 + 100 * row.expected[0], 1e-3);
        for (int i = 1; i <= 4; ++i) {
            Step(0.5f);
            // The fractions are scaled by the range of 100: OutBack at t = 0.5 gives 10 + 100 *
            // 1.087697 = 118.77, past the end of 110.
            EXPECT_NEAR(value, 10 + 100 * row.expected[i], 2e-3) << "at t=" << i * 0.25;
        }
        // Compared exactly, unlike the samples: the last update writes the end value itself. The
        // finished tween is then removed, so its handle reads false.
        EXPECT_EQ(value, 110.0f);
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    FloatTo(100, 1);
    Step(0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, hence 75; a linear tween would stand at 50.
    EXPECT_FLOAT_EQ(value, 75);

    // The first tween is only half done and would go on writing to value beside the new one.
    Tweens::KillAll();
    Tweens::SetDefaultEase(Ease::Linear);
    value = 0;
    FloatTo(100, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 50);
}

TEST_F(TweenTest, CompletionLandsExactlyOnTheEndValueInTheUpdateThatReachesIt) {
    value = 0.1f;
    int completed = 0;
    FloatTo(0.7f, 0.3f).SetEase(Ease::InOutSine).OnComplete([&] { ++completed; });
    Step(0.1f, 2);
    EXPECT_EQ(completed, 0);
    Step(0.1f);
    EXPECT_EQ(completed, 1);
    // Exact on purpose: 0.1 plus the full difference need not round to 0.7 in floats, so the end
    // value has to be stored as given.
    EXPECT_EQ(value, 0.7f);
    // One more update shows that OnComplete does not fire again.
    Step(0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValueAndCarriesTheOverflow) {
    Tween tween = FloatTo(100, 1).SetEase(Ease::Linear).SetDelay(1).OnStart([&] { events.push_back("start"); });
    Step(0.5f);
    value = 20;  // changed during the delay: the tween starts from here
    EXPECT_TRUE(events.empty());
    // Elapsed time does not count the delay, so it is still 0 half way through it.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0);
    // 1.25 s in all: 1 s is delay and the remaining 0.25 s is already played, giving 20 + 80 *
    // 0.25 = 40.
    Step(0.75f);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(value, 40);
    Step(0.75f);
    EXPECT_EQ(value, 100.0f);
}

// One way of looping, its number of loops, and the values expected along the way from 0 to 10.
struct LoopRow {
    LoopType type;
    int loops;
    float at[4];  // value after 0.25, 1.25, 2.25 s and at the end
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    // Yoyo turns back on each second loop, so three loops end at 10 and two at 0. Incremental
    // starts each loop where the last one ended: a quarter into the second is 10 + 2.5 = 12.5. The
    // third value of the two-loop row is not sampled.
    const LoopRow rows[] = {
        {LoopType::Restart, 3, {2.5f, 2.5f, 2.5f, 10}},
        {LoopType::Yoyo, 3, {2.5f, 7.5f, 2.5f, 10}},
        {LoopType::Yoyo, 2, {2.5f, 7.5f, 7.5f, 0}},
        {LoopType::Incremental, 3, {2.5f, 12.5f, 22.5f, 30}},
    };
    for (const LoopRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type) * 10 + row.loops);
        Tweens::Clear();
        value = 0;
        int steps = 0, completes = 0;
        Tween tween = FloatTo(10, 1)
                          .SetEase(Ease::Linear)
                          .SetLoops(row.loops, row.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completes; });
        // The duration spans the loops together: three loops of 1 s give 3.
        EXPECT_FLOAT_EQ(tween.Duration(), row.loops);
        Step(0.25f);
        EXPECT_FLOAT_EQ(value, row.at[0]);
        Step(1);
        EXPECT_FLOAT_EQ(value, row.at[1]);
        EXPECT_EQ(steps, 1);
        // With two loops, 2.25 s lies past the end, so that sample is left to the final step.
        if (row.loops > 2) {
            Step(1);
            EXPECT_FLOAT_EQ(value, row.at[2]);
        }
        // Oversteps the end by 0.25 s; the value must stop at the end and not run into another
        // loop.
        Step(1);
        EXPECT_EQ(value, row.at[3]);
        // The last loop counts as a step too, beside the completion.
        EXPECT_EQ(steps, row.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteAndCannotBeCompleted) {
    int steps = 0;
    Tween tween = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 21 steps of 0.5 s make 10.5 s: ten whole loops and half of the eleventh, so value is 5.
    Step(0.5f, 21);
    EXPECT_EQ(steps, 10);
    EXPECT_FLOAT_EQ(value, 5);
    // There is no end to jump to, so the call changes nothing and the tween plays on.
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(std::isinf(tween.Duration()));
}

TEST_F(TweenTest, CallbacksRunInOrderStartStepsCompleteKill) {
    int updates = 0;
    FloatTo(1, 1)
        .SetLoops(2)
        .OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    // Steps for 3 s though the two loops last 2 s: OnUpdate runs in the first four updates, and
    // the two after the kill reach nothing.
    Step(0.5f, 6);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, KillLeavesTheValueCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*act)(Tween&);
        float value;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, 50, {"kill"}},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, 100, {"complete", "kill"}},
        {"Complete", [](Tween& t) { t.Complete(); }, 100, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::Clear();
        value = 0;
        events.clear();
        Tween tween =
            FloatTo(100, 1).SetEase(Ease::Linear).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
                events.push_back("kill");
            });
        Step(0.5f);
        c.act(tween);
        // Half way a linear tween stands at 50: a plain kill leaves it there, the other two move
        // it to 100 and fire OnComplete before OnKill.
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(tween);
        // A further update must not move the value or fire anything for the dead tween.
        Step(0.5f);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    }
}

TEST_F(TweenTest, CompleteWithoutAutoKillStaysAtTheEndUntilRestarted) {
    int starts = 0;
    // Without automatic removal the handle stays valid after the end, which the calls below depend
    // on.
    Tween tween = FloatTo(100, 1).SetAutoKill(false).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Step(1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    // Puts the value back to the start, 0, without waiting for an update.
    tween.Rewind();
    EXPECT_EQ(value, 0);
    tween.Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 25);
    tween.Restart();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 50);
    // Once for the first play and once more over the rewind, jump and restart together.
    EXPECT_EQ(starts, 2);
    // Plays from 0.5 s towards 0: after 0.25 s the value is 25, and the 1 s step after that runs
    // out at the start and stops there.
    tween.PlayBackwards();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 25);
    Step(1);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, StaticControlsSelectByIdOrTarget) {
    int owner = 0;
    float a = 0, b = 0, c = 0;
    // The variable is captured by reference, so the caller's own float is moved and has to outlive
    // the tween.
    auto make = [](float& v) { return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1.0f); };
    make(a).SetId("fade");
    make(b).SetId(7);
    make(c).SetTarget(&owner);
    // Found both by its target and by the id "fade", which matters for the counts below.
    make(c).SetTarget(&owner).SetId("fade");

    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_FALSE(Tweens::IsTweening("none"));
    EXPECT_EQ(Tweens::Pause(7), 1);
    // The second argument asks for playing tweens only, and number 7 is paused though it still
    // exists.
    EXPECT_FALSE(Tweens::IsTweening(7, true));
    // Four were made and one is paused.
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 3);
    Step(0.5f);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Tweens::Play(7), 1);

    // Takes both tweens on c, among them the one with the id "fade", so completing "fade" next
    // finds only the tween on a. The id was set from a literal and matches a std::string of equal
    // text.
    EXPECT_EQ(Tweens::Kill(&owner), 2);
    EXPECT_EQ(Tweens::Complete(std::string("fade")), 1);
    EXPECT_EQ(a, 10);
    // Only the tween on b is left: c's two were killed and a's completed.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(Tweens::IsTweening(7));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeScaleIsZero) {
    float scaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    FloatTo(1, 1).SetUpdate(true).SetEase(Ease::Linear);
    bool called = false, scaledCalled = false;
    // By default a delayed call runs on unscaled time; the false given to the second one ties it
    // to scaled time.
    Tweens::DelayedCall(0.5f, [&] { called = true; });
    Tweens::DelayedCall(
        0.5f, [&] { scaledCalled = true; }, false);

    // The first argument is scaled time and the second unscaled: this is a frame with the time
    // scale at zero.
    Tweens::Update(0, 0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(scaledCalled);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_TRUE(scaledCalled);
}

TEST_F(TweenTest, DelayedCallKilledBeforeItsTimeNeverRuns) {
    bool called = false;
    Tween timer = Tweens::DelayedCall(1, [&] { called = true; });
    Step(0.5f);
    timer.Kill();
    // 1.5 s in all, well past the time the call was due.
    Step(1);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, SequenceTimelineOrdersTweensIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0;
    int step = 0;
    // The name is copied because the parameter is gone when the callback runs, while step is
    // captured by reference so that the entry shows the step in which it fired.
    auto log = [&](std::string what) { return [&, what] { events.push_back(std::to_string(step) + ":" + what); }; };
    auto make = [&](float& v, float duration, const std::string& name) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart(log(name + "+"))
            .OnComplete(log(name));
    };
    // Before the prepend, A runs 0 to 1 and B joins it at 0, then comes a gap up to 1.5, the
    // callback there, and C up to 2. The inserted callback sits at 0.25. The prepended interval
    // then moves them all 0.25 later, giving 2.25 in total.
    Sequence sequence = Tweens::Sequence()
                            .Append(make(a, 1, "A"))
                            .Join(make(b, 0.5f, "B"))
                            .AppendInterval(0.5f)
                            .AppendCallback(log("callback"))
                            .Append(make(c, 0.5f, "C"))
                            .InsertCallback(0.25f, log("inserted"))
                            .PrependInterval(0.25f)
                            .OnComplete(log("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.25f);

    // The loop counts in the outer variable because the log callbacks read it; nine steps of 0.25
    // s reach 2.25 exactly.
    for (step = 1; step <= 9; ++step) Step(0.25f);
    // A and B start at 0.25 (step 1); the inserted callback sits at 0.5; B ends at 0.75, A at 1.25;
    // the appended callback and C start at 1.75; C and the sequence end at 2.25.
    EXPECT_EQ(events, (std::vector<std::string>{"1:A+", "1:B+", "2:inserted", "3:B", "5:A", "7:callback", "7:C+", "9:C",
                                                "9:sequence"}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, SequenceChainsStartValuesAndReplaysEachLoop) {
    int callbacks = 0;
    // Two moves of one value: the second starts where the first ended.
    Sequence sequence = Tweens::Sequence()
                            .Append(FloatTo(10, 1).SetEase(Ease::Linear))
                            .Append(FloatTo(30, 1).SetEase(Ease::Linear))
                            .AppendCallback([&] { ++callbacks; })
                            .SetLoops(2, LoopType::Restart);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    // At 1.5 s the second move is half way from 10 to 30. It would be at 15 if it had read its
    // start value when it was created.
    Step(1);
    EXPECT_FLOAT_EQ(value, 20);
    Step(1);  // 2.5: second loop, rewound to the first move
    EXPECT_EQ(callbacks, 1);
    // The replay starts from 0 again, not from the 30 the first loop ended on.
    EXPECT_FLOAT_EQ(value, 5);
    Step(1.5f);
    EXPECT_EQ(callbacks, 2);
    // Four seconds have now been played, the whole of both loops, and the callback at the end of
    // each has run.
    EXPECT_EQ(value, 30);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, PrependAndNestedSequencesShiftTheTimeline) {
    float a = 0, b = 0;
    // Lasts 0.75 s: a gap of 0.25, then b for 0.5.
    Sequence inner = Tweens::Sequence().AppendInterval(0.25f).Append(
        Tweens::To([&b] { return b; }, [&b](float x) { b = x; }, 1.0f, 0.5f).SetEase(Ease::Linear));
    // The prepended tween counts with its delay, so it moves the rest 0.75 s later: 0.75 + 1 +
    // 0.75 = 2.5.
    Sequence outer = Tweens::Sequence()
                         .Append(FloatTo(1, 1).SetEase(Ease::Linear))
                         .Prepend(Tweens::To([&a] { return a; }, [&a](float x) { a = x; }, 1.0f, 0.5f).SetDelay(0.25f))
                         .Append(inner);
    // a: 0.25-0.75; value: 0.75-1.75; inner: 1.75-2.5 with b moving 2.0-2.5.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    // value's move begins at 0.75, so it is half done at 1.25.
    Step(1.25f);
    EXPECT_EQ(a, 1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // At 2.25 s the inner sequence is 0.5 s in, which is b's 0.25 s gap and half of its move.
    Step(1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(0.25f);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(outer);
    // The nested sequence ends together with the one that holds it.
    EXPECT_FALSE(inner);
}

TEST_F(TweenTest, YoyoSequenceRunsItsChildrenBackward) {
    Sequence sequence = Tweens::Sequence().Append(FloatTo(10, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // 1.25 s is 0.25 s into the way back, so the value is 7.5 again, now falling.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(0.75f);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, SequenceRefusesStartedTweensAndKillsItsChildren) {
    LogCapture log;
    Tween started = FloatTo(1, 1);
    // One update is enough to start the tween, after which a sequence no longer takes it.
    Step(0.1f);
    Tween child = FloatTo(1, 1).OnKill([&] { events.push_back("child"); });
    Sequence sequence = Tweens::Sequence().Append(started).Append(child).OnKill([&] { events.push_back("seq"); });
    EXPECT_TRUE(log.Contains("already started", LogLevel::Warning));
    // Only child counts: the refused tween adds nothing to the length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    child.Kill();  // nested: only the sequence controls it
    EXPECT_TRUE(child);
    sequence.Kill();
    // The sequence's own OnKill runs before its child's.
    EXPECT_EQ(events, (std::vector<std::string>{"seq", "child"}));
    EXPECT_FALSE(child);
}

TEST_F(TweenTest, CompletingASequenceFiresItsCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {false, true}) {
        Tweens::Clear();
        value = 0;
        int callbacks = 0;
        Sequence sequence =
            Tweens::Sequence().Append(FloatTo(10, 1)).AppendCallback([&] { ++callbacks; }).Append(FloatTo(20, 1));
        // Completes before any update has run, so both moves must still be carried out in order
        // for value to end at 20.
        sequence.Complete(withCallbacks);
        EXPECT_EQ(value, 20);
        // The callback in the middle is passed over unless the caller asks for it.
        EXPECT_EQ(callbacks, withCallbacks ? 1 : 0);
        EXPECT_FALSE(sequence);
    }
}

TEST_F(TweenTest, ExceptionsInCallbacksAndSettersAreContainedAndLogged) {
    LogCapture log;
    // Keeps the expected errors off the test's output; the capture still gets them.
    Log::SetConsoleEnabled(false);
    bool killed = false;
    // The id is set so that the log line can name the tween whose callback failed.
    FloatTo(1, 0.5f).SetId("boom").OnComplete([] { throw std::runtime_error("complete failed"); }).OnKill([&] {
        killed = true;
    });
    float other = 0;
    // A bystander in the same update: the failures beside it must not keep it from finishing.
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
    float broken = 0;
    Tween failing = Tweens::To([&] { return broken; }, [](float) { throw std::logic_error("bad setter"); }, 1.0f, 1.0f);

    Step(0.5f);
    // The console comes back before the checks, so a failed one can't leave it off.
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains("complete failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"boom\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("bad setter", LogLevel::Error));
    // OnKill still runs although OnComplete threw.
    EXPECT_TRUE(killed);
    EXPECT_EQ(other, 1);
    // A setter that throws ends its tween at once, half way through its 1 s.
    EXPECT_FALSE(failing);
}

TEST_F(TweenTest, TweensCreatedDuringAnUpdateStartOnTheNext) {
    Tween second;
    // Creates a tween from inside an update, while the engine is busy with the list.
    FloatTo(1, 0.5f).OnComplete([&] { second = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f); });
    Step(0.5f);
    ASSERT_TRUE(second);
    // The update that created it gives it no time, not even the 0.5 s being played just then.
    EXPECT_FLOAT_EQ(second.Elapsed(), 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(second.Elapsed(), 0.25f);
}

TEST_F(TweenTest, HandleOfARecycledTweenStaysDead) {
    Tween first = FloatTo(1, 1);
    first.Kill();
    // Made right after the kill, so that it takes the slot the first one gave back.
    Tween second = FloatTo(2, 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    first.Complete();  // no effect on the tween that reuses its slot
    EXPECT_TRUE(second.IsPlaying());
    // Handles to the old and the new tween differ though both stand for the same slot.
    EXPECT_FALSE(first == second);
}

TEST_F(TweenTest, CapacityGrowsWithAWarning) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    Tweens::SetCapacity(2, 1);
    // The third tween is one more than the two reserved. The room doubles to 4 and a warning is
    // logged, while the capacity for sequences stays as it was.
    for (int i = 0; i < 3; ++i) FloatTo(1, 1);
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains("capacity increased from 2 to 4", LogLevel::Warning));
    EXPECT_EQ(Tweens::TweenCapacity(), 4);
    EXPECT_EQ(Tweens::SequenceCapacity(), 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
    value = 10;
    // A relative end is added to the start value: 10 + 5 = 15.
    FloatTo(5, 1).SetRelative().SetEase(Ease::Linear);
    Step(1);
    EXPECT_EQ(value, 15);

    // Swaps the direction: the given 0 becomes the start, and the 15 read from the variable
    // becomes the end.
    FloatTo(0, 1).From();
    EXPECT_EQ(value, 0);  // applied at once
    Step(1);
    EXPECT_EQ(value, 15);
}

TEST_F(TweenTest, ValueTypes) {
    int64_t credits = 0;
    // Far beyond the 24 bits a float keeps exactly, so interpolating in float would miss the
    // expected half.
    const int64_t big = 123456789012345;
    Tweens::Value<int64_t>(0, big, 1, [&](int64_t v) { credits = v; }).SetEase(Ease::Linear);
    int32_t count = 0;
    Tweens::To([&] { return count; }, [&](int32_t v) { count = v; }, 5, 1).SetEase(Ease::Linear);
    Vector3 position(1, 2, 3);
    Tweens::To([&] { return position; }, [&](const Vector3& v) { position = v; }, Vector3(3, 2, 1), 1)
        .SetEase(Ease::Linear);
    Color color = Color::white();
    Tweens::To([&] { return color; }, [&](const Color& c) { color = c; }, Color::clear(), 1).SetEase(Ease::Linear);
    std::string text;
    Tweens::To([&] { return text; }, [&](const std::string& s) { text = s; }, "Hello", 1).SetEase(Ease::Linear);

    // Half way on a linear ease, so each value should be the midpoint, rounded for whole numbers
    // and text.
    Step(0.5f);
    EXPECT_EQ(credits, big / 2);  // 61728394506172.5 rounds to even
    EXPECT_EQ(count, 2);          // 2.5 rounds to even
    EXPECT_EQ(position, Vector3(2, 2, 2));
    EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(text, "He");  // 2.5 characters round to even
    Step(0.5f);
    EXPECT_EQ(credits, big);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(text, "Hello");
}

TEST_F(TweenTest, TextTweenReplacesTheStartTextCharacterByCharacter) {
    std::string text = "abcdef";
    // The new text has two characters in three bytes, as the first takes two bytes in UTF-8.
    // Counting bytes would cut that character in half.
    Tweens::To([&] { return text; }, [&](const std::string& s) { text = s; }, "\xC3\xA9Z", 1).SetEase(Ease::Linear);
    Step(0.5f);
    // The literal is split because b, c and d are hex digits and would otherwise be read as part
    // of the escape before them.
    EXPECT_EQ(text,
              "\xC3\xA9"
              "bcd");  // one of two new characters; half the old ones are gone
    Step(0.5f);
    EXPECT_EQ(text, "\xC3\xA9Z");
}

TEST_F(TweenTest, CurveEaseIsReadOverTheCurvesOwnSpan) {
    // The curve's keys run from 0 to 2, not to 1, so the tween's progress has to be stretched over
    // that span.
    AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(2, 1, 0, 0)});
    FloatTo(100, 1).SetEase(curve);
    // Progress 0.25 is read at curve time 0.5, a quarter of the span: 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625, so 15.625.
    Step(0.25f);
    EXPECT_NEAR(value, 15.625f, 1e-4);  // Hermite with flat tangents at a quarter: 3s^2 - 2s^3
}

TEST(AnimationCurveTest, HermiteSegmentsStepsAndClamping) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1);
    // Before the first key and after the last one the curve holds the value of the nearer key.
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: it stays at 1 until the next key's time
    // and then is 5.
    AnimationCurve stepped({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1), 5);

    AnimationCurve built;
    // A curve without keys reads as 0.
    EXPECT_EQ(built.Evaluate(3), 0);
    EXPECT_EQ(built.AddKey(1, 2), 0);
    // The returned number is the key's place in time order, so a key at 0 goes in before the one
    // at 1 and gets 0.
    EXPECT_EQ(built.AddKey(0, 0), 0);
    // A second key at the same time is refused with -1 and the first is kept, so the length stays
    // 2.
    EXPECT_EQ(built.AddKey(1, 9), -1);
    EXPECT_EQ(built.length(), 2);

    AnimationCurve looped = AnimationCurve::Linear(0, 0, 1, 1);
    looped.postWrapMode = WrapMode::Loop;
    // The curve spans 0 to 1, so 1.25 lies 0.25 past its end: looping restarts at 0.25, ping-pong
    // turns back to 0.75.
    EXPECT_FLOAT_EQ(looped.Evaluate(1.25f), 0.25f);
    looped.postWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(looped.Evaluate(1.25f), 0.75f);
}

}  // namespace

namespace {

TEST_F(TweenTest, ShortcutsTweenOneAxisAlphaAndShortestTurns) {
    Vector3 position(1, 2, 3);
    TweenAxis([&] { return position; }, [&](const Vector3& v) { position = v; }, Axis::Y, 4, 1).SetEase(Ease::Linear);
    Color color(0.2f, 0.4f, 0.6f, 1);
    TweenAlpha([&] { return color; }, [&](const Color& c) { color = c; }, 0, 1).SetEase(Ease::Linear);
    // x and y each have a short way across the 0/360 seam, one upwards and one downwards; z is
    // already at its end.
    Vector3 angles(350, 10, 90);
    TweenEulerAngles([&] { return angles; }, [&](const Vector3& v) { angles = v; }, Vector3(10, 350, 90), 1)
        .SetEase(Ease::Linear);
    float fill = 0.5f;
    // The end of 3 is beyond a full fill and OutBack overshoots as well, so both could push the
    // written value above 1.
    TweenFill([&] { return fill; }, [&](float v) { fill = v; }, 3, 1).SetEase(Ease::OutBack);

    Step(0.5f);
    position.x = 7;  // the other axes are live
    Step(0.25f);
    // The tween on Y writes only its own axis: the 7 set from outside stays, and y is 2 + 2 * 0.75
    // = 3.5.
    EXPECT_EQ(position, Vector3(7, 3.5f, 3));
    EXPECT_FLOAT_EQ(color.a, 0.25f);
    EXPECT_EQ(color.r, 0.2f);
    EXPECT_FLOAT_EQ(angles.x, 365);  // 350 -> 370 through 360, not back through 180
    // 10 to 350 is a turn of -20, so three quarters of it gives 10 - 15 = -5.
    EXPECT_FLOAT_EQ(angles.y, -5);
    EXPECT_LE(fill, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(fill, 1);
    // The end is not folded back into 0 to 360: 350 + 20 stays 370.
    EXPECT_FLOAT_EQ(angles.x, 370);
}

TEST_F(TweenTest, MissingTargetEndsTheTweenQuietly) {
    LogCapture log;
    bool gone = false;
    Tween tween = Tweens::To(
        [&] {
            // This exception type tells the tween that what it moves is gone. It ends the tween
            // with no error logged, where other exceptions from a setter are logged.
            if (gone) throw TweenTargetMissing();
            return value;
        },
        [&](float v) {
            if (gone) throw TweenTargetMissing();
            value = v;
        },
        1.0f, 1.0f);
    Step(0.25f);
    gone = true;
    Step(0.25f);
    EXPECT_FALSE(tween);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace

namespace {

TEST_F(TweenTest, PathTweensWalkTheirWaypointsAtConstantSpeed) {
    Vector3 linear, curved;
    // The current position is the path's first point: 10 units to the corner and 30 up make 40.
    TweenPath([&] { return linear; }, [&](const Vector3& v) { linear = v; }, {Vector3(10, 0, 0), Vector3(10, 30, 0)}, 1)
        .SetEase(Ease::Linear);
    TweenPath([&] { return curved; }, [&](const Vector3& v) { curved = v; }, {Vector3(10, 0, 0), Vector3(20, 0, 0)}, 1,
              PathType::CatmullRom)
        .SetEase(Ease::Linear);
    Step(0.25f);  // a quarter of 40 units: 10 along, at the corner
    EXPECT_NEAR(linear.x, 10, 1e-4);
    EXPECT_NEAR(linear.y, 0, 1e-4);
    EXPECT_NEAR(curved.x, 5, 0.05);  // evenly spaced points on a line: the curve is the line
    Step(0.5f);
    // Three quarters of 40 is 30 units: 10 to the corner and 20 up the second leg.
    EXPECT_NEAR(linear.y, 20, 1e-4);
    Step(0.25f);
    // Both paths must end exactly on their last waypoint, with no tolerance.
    EXPECT_EQ(linear, Vector3(10, 30, 0));
    EXPECT_EQ(curved, Vector3(20, 0, 0));
}

}  // namespace

namespace {

// For tests that need real frames or scene objects: the engine's fixture with the tweens cleared
// inside it.
class TweenFrameLoopTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Tweens::Clear();  // the loop's reset dropped its hooks
    }
    void TearDown() override {
        // Tweens go before the engine's own teardown, so none is left holding an object that
        // teardown removes.
        Tweens::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(TweenFrameLoopTest, TheFrameLoopTicksTweensOnScaledAndUnscaledTime) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Two frames bring a 1 s tween to 0.5, so a frame here lasts 0.25 s.
    Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    Time::SetTimeScale(0);
    // With the time scale at 0 the frame adds nothing to scaled time but its full 0.25 s to
    // unscaled time.
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    // The time scale is global, so it is put back to normal.
    Time::SetTimeScale(1);
}

}  // namespace

namespace {

using TransformTweenTest = TweenFrameLoopTest;

TEST_F(TransformTweenTest, TransformTweensTargetTheTransformAndEndWithIt) {
    LogCapture log;
    Transform* moved = GameObject::Create("Moved")->transform();
    Transform* doomed = GameObject::Create("Doomed")->transform();
    TweenLocalMove(moved, Vector3(4, 0, 0), 1).SetEase(Ease::Linear);
    TweenScale(moved, 3, 1).SetEase(Ease::Linear);
    TweenLocalMoveAxis(doomed, Axis::Y, 8, 1).SetEase(Ease::Linear);
    // Updates the tweens directly, without a frame, so the amount of time is exact: half of each
    // move.
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(moved->localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(moved->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(doomed->localPosition(), Vector3(0, 4, 0));
    // The transform itself serves as the tween's target, so no separate id is needed to find it.
    EXPECT_TRUE(Tweens::IsTweening(moved));

    // Destroys the object in the middle of its tween; the next update must drop the tween without
    // logging an error.
    Object::DestroyImmediate(doomed->gameObject());
    Tweens::Update(0.25f, 0.25f);
    EXPECT_FALSE(Tweens::IsTweening(doomed));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Finds both the move and the scale through their shared target.
    EXPECT_EQ(Tweens::Kill(moved), 2);
    // Three quarters of the way to 4, and the kill leaves it there.
    EXPECT_EQ(moved->localPosition(), Vector3(3, 0, 0));
}

TEST_F(TransformTweenTest, LocalPathTweensWalkTheTransformAndEndWithIt) {
    LogCapture log;
    Transform* walker = GameObject::Create("Walker")->transform();
    Transform* doomed = GameObject::Create("Doomed")->transform();
    // The path starts here, so with its two legs of 10 it is 20 long and keeps z at 5 throughout.
    walker->SetLocalPosition(Vector3(0, 0, 5));
    bool walked = false;
    TweenLocalPath(walker, {Vector3(10, 0, 5), Vector3(10, 10, 5)}, 1).SetEase(Ease::Linear).OnComplete([&] {
        walked = true;
    });
    bool doomedDone = false;
    TweenLocalPath(doomed, {Vector3(10, 0, 0)}, 1, PathType::CatmullRom).OnComplete([&] { doomedDone = true; });
    Tweens::Update(0.25f, 0.25f);
    EXPECT_NEAR(walker->localPosition().x, 5, 1e-4);
    Object::DestroyImmediate(doomed->gameObject());
    Tweens::Update(0.5f, 0.5f);
    EXPECT_NEAR(walker->localPosition().x, 10, 1e-4);
    // At 0.75 s it has gone 15 of 20 units: past the corner and 5 up the second leg.
    EXPECT_NEAR(walker->localPosition().y, 5, 1e-4);
    Tweens::Update(0.25f, 0.25f);
    EXPECT_EQ(walker->localPosition(), Vector3(10, 10, 5));
    EXPECT_TRUE(walked);
    // Losing its transform ends the tween without completing it, so OnComplete must not run.
    EXPECT_FALSE(doomedDone);
    EXPECT_FALSE(Tweens::IsTweening(walker));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
