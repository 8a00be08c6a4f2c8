/*
 * Drives the animation players with small JSON or hand-built clips and checks what they report,
 * mostly through a shared trace of strings. Engine::RunFrames moves a test by quarter-second
 * frames, while direct calls to Update or Step choose their own step. Animation events reach
 * AnimReceiver by method name, and it records the call with the frame number, so a trace shows
 * both order and timing. The skeletal tests record track callbacks in the same trace, with step
 * markers between them. The file-format tests compare error messages, which must give the file and
 * the place in it.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationAssetError.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tests/EngineTestSupport.h"

#include <gmock/gmock.h>

using namespace engine;
using enginetest::Record;
using enginetest::Trace;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace AnimatorTestTypes {

// Target of the animation events. The frame number in a record lets a test tell an event that
// fired late from one that fired on time.
class AnimReceiver : public Behaviour {
public:
    void OnBeat(int32_t value) {
        Record("OnBeat " + std::to_string(value) + " @" + std::to_string(Time::frameCount()));
    }
    void OnDone() { Record("OnDone @" + std::to_string(Time::frameCount())); }
    void OnFrame(const std::string& text) { Record("OnFrame " + text + " @" + std::to_string(Time::frameCount())); }
    // Changes the state from inside an event call, while the Animator is still working through its
    // step. It needs an Animator on the same object, which the fixture adds.
    void SwitchToB() {
        Record("SwitchToB");
        GetComponent<Animator>()->Play("B");
    }
};

}  // namespace AnimatorTestTypes

using AnimatorTestTypes::AnimReceiver;

// The "function" strings in the controllers and the functionName values of the clips match the
// method names registered here, so renaming a method means changing both.
ENGINE_TYPE(AnimatorTestTypes::AnimReceiver, "AnimatorTest.AnimReceiver") {
    type.Base<Behaviour>()
        .Method("OnBeat", &AnimReceiver::OnBeat)
        .Method("OnDone", &AnimReceiver::OnDone)
        .Method("OnFrame", &AnimReceiver::OnFrame)
        .Method("SwitchToB", &AnimReceiver::SwitchToB);
}

namespace {

// Event and exit times in a controller are fractions of the state's length, not seconds. Pop lasts
// 0.5 s and its event has time 1, so it fires at 0.5 s, two frames after Pop starts. The Open
// trigger and the Open state share a name but are separate things.
constexpr const char* kDoor = R"({
  "name": "door", "defaultState": "Idle",
  "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Power", "type": "Int", "default": 2}],
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Opening", "length": 1, "tag": "Busy"},
    {"name": "Open", "length": 2, "loop": true},
    {"name": "Pop", "length": 0.5}
  ],
  "transitions": [
    {"from": "Idle", "to": "Opening", "conditions": [{"mode": "If", "parameter": "Open"}]},
    {"from": "Opening", "to": "Open", "hasExitTime": true, "exitTime": 1}
  ],
  "events": [
    {"state": "Idle", "time": 0.5, "function": "OnBeat", "int": 7},
    {"state": "Pop", "time": 1, "function": "OnDone"}
  ]
})";

// Gives each test a "door" object with a receiver and an Animator already running kDoor. Tests of
// other players on the same object disable the Animator first, because Idle's OnBeat would
// otherwise enter their traces.
class AnimatorTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("door");
        object->AddComponent<AnimReceiver>();
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(RuntimeAnimatorController::FromJson(kDoor, "door.controller.json"));
    }
    // Gives the state name and its normalized time cut to four characters. The time is truncated,
    // not rounded: 0.125 prints as 0.125000 and becomes "0.12". From 10 up, one decimal would be
    // left.
    std::string State() const {
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        return info.name + " " + std::to_string(info.normalizedTime).substr(0, 4);
    }

    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

// Two frames of 0.25 s bring the one-second Idle to 0.50. The trigger is then taken in the next
// frame, and Opening starts at 0 in that frame instead of using up the frame's time.
TEST_F(AnimatorTest, TriggerMovesToItsStateAndExitTimeMovesOn) {
    Engine::RunFrames(2);
    EXPECT_EQ(State(), "Idle 0.50");

    animator->SetTrigger("Open");
    Engine::RunFrames(1);
    const AnimatorStateInfo opening = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(opening.IsName("Opening"));
    // A state answers to its bare name and to the name prefixed with its layer, but the short hash
    // is made from the bare name.
    EXPECT_TRUE(opening.IsName("Base Layer.Opening"));
    EXPECT_TRUE(opening.IsTag("Busy"));
    EXPECT_EQ(opening.shortNameHash, Animator::StringToHash("Opening"));
    EXPECT_FALSE(animator->GetBool("Open")) << "the transition consumes its trigger";

    // Entered at 0; the exit time (1) is reached on the fourth frame after.
    Engine::RunFrames(3);
    EXPECT_EQ(State(), "Opening 0.75");
    Engine::RunFrames(1);
    EXPECT_EQ(State(), "Open 0.00");

    // No transition out of Open uses the trigger: it stays set, and nothing moves.
    animator->SetTrigger(Animator::StringToHash("Open"));
    Engine::RunFrames(2);
    // Open lasts two seconds, so two frames are 0.5 s of 2, or 0.25. The same two frames took the
    // one-second Idle to 0.50.
    EXPECT_EQ(State(), "Open 0.25");
    EXPECT_TRUE(animator->GetBool("Open"));
    animator->ResetTrigger("Open");
    EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(AnimatorTest, EventFiresOncePerLoopAndTimeKeepsGrowing) {
    Engine::RunFrames(12);
    // Frame k ends at 0.25 k seconds: 0.5, 1.5 and 2.5 fall in frames 3, 7 and 11.
    EXPECT_THAT(Trace(), ElementsAre("OnBeat 7 @3", "OnBeat 7 @7", "OnBeat 7 @11"));
    // Normalized time counts whole passes in its integer part and does not wrap: 12 frames are 3
    // s, three passes of Idle.
    EXPECT_EQ(State(), "Idle 3.00");
}

// Pop is entered after frame 1 and reaches its end, 0.5 s, in frame 3. The six frames after that
// must not fire the end event again, although the state is still current.
TEST_F(AnimatorTest, NonLoopingStateHoldsAtItsEndAndFiresOnce) {
    Engine::RunFrames(1);
    animator->Play("Pop");
    EXPECT_EQ(State(), "Pop 0.00") << "Play takes effect at once";
    Engine::RunFrames(8);
    EXPECT_THAT(Trace(), ElementsAre("OnDone @3"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    // At least 1 is all that is asked: the test does not fix whether the time stops at the end or
    // runs on.
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, SpeedUnscaledTimeAndParameters) {
    // Speed multiplies the frame's time: 0.25 s at speed 2 moves Idle by 0.50.
    animator->SetSpeed(2);
    Engine::RunFrames(1);
    EXPECT_EQ(State(), "Idle 0.50");

    // With the time scale at 0 a frame adds nothing in the normal update mode. Unscaled time
    // ignores that scale but still obeys the speed, so the next frame adds 0.25 times 2 and ends
    // at 1.00.
    Time::SetTimeScale(0);
    Engine::RunFrames(1);
    EXPECT_EQ(State(), "Idle 0.50");
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Engine::RunFrames(1);
    EXPECT_EQ(State(), "Idle 1.00");

    EXPECT_EQ(animator->GetInteger("Power"), 2);
    animator->SetInteger("Power", 5);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Power")), 5);
    // Starts capturing just before the two bad calls, so the two warnings counted below are
    // theirs: one for setting a Float on an Int parameter, one for a name the controller lacks.
    LogCapture log;
    animator->SetFloat("Power", 1.0f);  // wrong type: refused
    animator->SetBool("Missing", true);
    EXPECT_EQ(animator->GetInteger("Power"), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    // Disabled without keeping its state, the animator starts over when enabled.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "Idle 0.00");
    EXPECT_EQ(animator->GetInteger("Power"), 2);
}

// An exit time below 1 on a looping state comes round once in every pass. For Spin, with exit time
// 0.5, the chances are at 0.5, 1.5, 2.5 and so on, and the condition has to hold when one is
// reached.
TEST_F(AnimatorTest, LoopExitTimeWaitsForItsConditionsAndCrossFadeOverlaps) {
    animator->SetRuntimeAnimatorController(RuntimeAnimatorController::FromJson(R"({
      "parameters": [{"name": "Ready", "type": "Bool"}],
      "states": [{"name": "Spin", "length": 1, "loop": true}, {"name": "Stop", "length": 2}],
      "transitions": [{"from": "Spin", "to": "Stop", "hasExitTime": true, "exitTime": 0.5,
                       "conditions": [{"mode": "If", "parameter": "Ready"}]}]})",
                                                                               "spin.json"));
    Engine::RunFrames(3);
    animator->SetBool("Ready", true);  // at 0.75: past this pass's exit time
    // Two more frames reach 1.25. Ready is set throughout, yet Spin stays current, so a condition
    // met between two exit times does not act at once.
    Engine::RunFrames(2);
    EXPECT_EQ(State(), "Spin 1.25");
    Engine::RunFrames(1);
    EXPECT_EQ(State(), "Stop 0.00") << "taken at 1.5, the next pass's exit time";

    // The fade lasts 0.25 of 2 s, which is 0.5 s or two frames. Until it ends, the current state
    // is still Stop and Spin is reported as the next one.
    animator->CrossFade("Spin", 0.25f);  // a quarter of Stop's two seconds
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Spin"));
    Engine::RunFrames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    // One frame is 0.25 s of Stop's 2 s, or 0.125, shown as 0.12 because State() truncates.
    EXPECT_EQ(State(), "Stop 0.12");
    Engine::RunFrames(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Spin 0.50") << "the new state ran during the fade";
}

// One step of 0.5 s passes both of A's events, at 0.1 and 0.2. The first one switches to B, so the
// second belongs to a state that is no longer current and must be dropped.
TEST_F(AnimatorTest, EventThatPlaysAnotherStateStopsTheOldStatesLaterEvents) {
    animator->SetRuntimeAnimatorController(RuntimeAnimatorController::FromJson(R"({
      "states": [{"name": "A", "length": 1, "loop": true}, {"name": "B", "length": 1, "loop": true}],
      "events": [{"state": "A", "time": 0.1, "function": "SwitchToB"},
                 {"state": "A", "time": 0.2, "function": "OnBeat", "int": 2}]})",
                                                                               "ab.json"));
    std::vector<std::string> entered;
    // Subscribed after the controller is set, and the list below holds B alone: the default state
    // A is not reported to this handler.
    animator->onStateEnter += [&entered](Animator&, const AnimatorStateInfo& info) { entered.push_back(info.name); };
    animator->Update(0.5f);
    EXPECT_THAT(Trace(), ElementsAre("SwitchToB"));
    EXPECT_THAT(entered, ElementsAre("B"));
    // B begins at 0.00 and does not receive what was left of the step after the switch. The next
    // step of 0.5 s then counts in full.
    EXPECT_EQ(State(), "B 0.00");
    animator->Update(0.5f);
    EXPECT_EQ(State(), "B 0.50");
}

// Curves of the current state are written to the child found by its path. Board starts inactive,
// so the lookup must also find inactive children, or Show could never turn it on.
TEST_F(AnimatorTest, AStatesCurvesShowAChildWhileItPlaysAndTheNextStatesTakeOver) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetParent(object->transform());
    board->SetActive(false);
    // Open has length 0 and no curves, so it leaves Board as it was. Both transitions start from
    // Any State, which lets Hide be entered from Show without a transition between the two.
    animator->SetRuntimeAnimatorController(RuntimeAnimatorController::FromJson(R"({
      "parameters": [{"name": "show", "type": "Trigger"}, {"name": "hide", "type": "Trigger"}],
      "states": [{"name": "Open", "length": 0},
                 {"name": "Show", "length": 1, "curves": [{"path": "Board", "type": "engine.GameObject",
                   "property": "m_IsActive", "interpolation": "constant", "keys": [{"time": 0, "value": 1}]},
                   {"path": "Board", "type": "engine.Transform", "property": "m_LocalPosition.y",
                   "interpolation": "linear", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 100}]}]},
                 {"name": "Hide", "length": 1, "curves": [{"path": "Board", "type": "engine.GameObject",
                   "property": "m_IsActive", "interpolation": "constant",
                   "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}]}],
      "transitions": [{"from": "Any State", "to": "Show", "conditions": [{"mode": "If", "parameter": "show"}]},
                      {"from": "Any State", "to": "Hide", "conditions": [{"mode": "If", "parameter": "hide"}]}]})",
                                                                               "transition.json"));
    animator->Update(0.25f);
    EXPECT_FALSE(board->activeSelf()) << "the default state animates nothing";
    animator->SetTrigger("show");
    // The first update takes the transition and enters Show at 0; the second plays 0.25 s of it.
    // On the linear curve from 0 to 100 that gives 25.
    animator->Update(0.25f);
    animator->Update(0.25f);
    EXPECT_TRUE(board->activeSelf());
    EXPECT_FLOAT_EQ(board->transform()->localPosition().y, 25);
    animator->Update(2);
    EXPECT_FLOAT_EQ(board->transform()->localPosition().y, 100) << "a state played once holds its end";
    animator->SetTrigger("hide");
    // As above, one update enters Hide and the next plays 0.25 s. The constant curve keeps its
    // value 1 until the key at 0.5, so Board is still active; another 0.5 s brings the time to
    // 0.75 and turns it off.
    animator->Update(0.25f);
    animator->Update(0.25f);
    EXPECT_TRUE(board->activeSelf());
    animator->Update(0.5f);
    EXPECT_FALSE(board->activeSelf());
}

// Each row pairs a broken controller with the message expected for it. List positions in the
// messages count from 0: the third state, whose length is a string, is states[2].
TEST(AnimatorControllerFile, MalformedFilesNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}, {"name": "C", "length": "x"}]})",
         "door.json: states[2].length must be a number"},
        {R"({"states": []})", "door.json: states must list at least one state"},
        {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
         "door.json: states[1].name \"A\" is used by an earlier state"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "Nope", "hasExitTime": true}]})",
         "door.json: transitions[0].to names no state (\"Nope\")"},
        {R"({"parameters": [{"name": "Go", "type": "Trigger"}], "states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "Any State", "to": "A", "conditions": [{"mode": "Greater", "parameter": "Go"}]}]})",
         "door.json: transitions[0].conditions[0].mode does not fit the type of parameter \"Go\""},
        {R"({"parameters": [{"name": "Go", "type": "Vector"}], "states": [{"name": "A", "length": 1}]})",
         "door.json: parameters[0].type must be Float, Int, Bool or Trigger (not \"Vector\")"},
        {R"({"states": [{"name": "A", "length": 1}], "events": [{"state": "A", "time": 0.5}]})",
         "door.json: events[0].function is missing"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "A"}]})",
         "door.json: transitions[0] has neither conditions nor an exit time"},
        {R"({"states": [)", "door.json: not valid JSON"},
        {R"([1, 2])", "door.json: must be a JSON object"},
        {R"({"states": [{"name": "A", "length": 1, "curves": [{"type": "engine.GameObject", "property": "m_Name",
             "keys": [{"time": 0, "value": 1}]}]}]})",
         "door.json: states[0].curves[0].property \"m_Name\" of engine.GameObject cannot be animated"},
    };
    // The failure line is reached when FromJson returns normally. An exception of another type is
    // not caught here and fails the test as well. HasSubstr lets the full message carry more text
    // around the expected part.
    for (const Case& c : cases) {
        try {
            RuntimeAnimatorController::FromJson(c.json, "door.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AnimationAssetError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }

    // The bundle loader reports under the asset's name and hands back nothing.
    const AssetLoaders::Loader* loader = AssetLoaders::Find("AnimatorController");
    ASSERT_NE(loader, nullptr);
    // The bytes are the two characters of an empty JSON object. That parses, so the error is about
    // the absent states list, which has its own message, different from the one for an empty list.
    // The message must start from the asset name and not from door.json.
    AssetSource source{"anims", "assets/anim/door.controller", "AnimatorController", "door.json", {'{', '}'}};
    // The inner catch checks the text and then throws again, because EXPECT_THROW has to see the
    // exception itself to check its type.
    EXPECT_THROW(
        {
            try {
                (*loader)(source);
            } catch (const AnimationAssetError& e) {
                EXPECT_THAT(e.what(), HasSubstr("assets/anim/door.controller: states is missing"));
                throw;
            }
        },
        AnimationAssetError);
}

// ---- legacy clip player ----

TEST_F(AnimatorTest, LegacyAnimationPlaysClipsByNameWithWrapModes) {
    auto pop = std::make_shared<AnimationClip>("Pop", 0.5f);
    AnimationEvent done;
    // Here the event time is in seconds of the clip, unlike in a controller. At half speed a frame
    // moves Pop by 0.125 s, so 0.5 is reached in frame 4; taken as a fraction, it would have fired
    // in frame 2.
    done.time = 0.5f;
    done.functionName = "OnDone";
    pop->AddEvent(done);
    auto spin = std::make_shared<AnimationClip>("Spin", 1.0f, WrapMode::Loop);
    animator->SetEnabled(false);
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(pop, "Pop");
    animation->AddClip(spin, "Spin");

    EXPECT_TRUE(animation->Play("Pop"));
    (*animation)["Pop"]->speed = 0.5f;  // one second long now
    Engine::RunFrames(3);
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    // Three frames at half speed are 0.375 s of a 0.5 s clip, or 0.75. The speed is changed after
    // Play and still applies to the clip already playing.
    EXPECT_FLOAT_EQ((*animation)["Pop"]->normalizedTime(), 0.75f);
    Engine::RunFrames(1);
    EXPECT_FALSE(animation->isPlaying()) << "a clip played once stops and rewinds";
    EXPECT_FLOAT_EQ((*animation)["Pop"]->time, 0.0f);
    EXPECT_THAT(Trace(), ElementsAre("OnDone @4"));

    // Nothing is playing at this point, so the fade has no clip to leave. Six frames are 1.5 s,
    // and the looping clip reports 1.5 without wrapping.
    animation->CrossFade("Spin");
    Engine::RunFrames(6);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_FLOAT_EQ((*animation)["Spin"]->normalizedTime(), 1.5f);
    EXPECT_FALSE(animation->Play("Nope"));
    // Looking up an unknown name gives null and does not create an entry, so callers must check
    // before using the result.
    EXPECT_EQ((*animation)["Nope"], nullptr);
}

// A step over several passes of a short loop fires the events of every pass in time order,
// however many; an event whose parameter changed since it last fired hands over the new one.
TEST_F(AnimatorTest, LoopedEventsOfOneStepFireInTimeOrderWithTheirCurrentParameters) {
    animator->SetEnabled(false);
    struct Case {
        // Sixty-fourths are exact in binary floating point, so neither the event times nor the end
        // of a pass depends on rounding.
        std::vector<int> at;  // sixty-fourths of a second, in a loop of 8/64 s
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {{1, 5}, {"1", "5", "1", "5"}},
        {{1, 2, 3, 5, 7}, {"1", "2", "3", "5", "7", "1", "2", "3", "5", "7"}},
    };
    for (const Case& c : cases) {
        // The trace is shared by both rows, so it is emptied before each one.
        Trace().clear();
        auto clip = std::make_shared<AnimationClip>("Tick", 8 / 64.0f, WrapMode::Loop);
        for (int at : c.at) {
            AnimationEvent event;
            event.time = static_cast<float>(at) / 64;
            event.functionName = "OnFrame";
            event.stringParameter = std::to_string(at);
            event.parameter = AnimationEventParameter::String;
            clip->AddEvent(event);
        }
        auto* animation = object->AddComponent<Animation>();
        animation->AddClip(clip, "Tick");
        ASSERT_TRUE(animation->Play("Tick"));
        // The loop is 8/64 s long, so one 0.25 s frame covers it twice. Events at 1 and 5 must
        // come as 1, 5, 1, 5, and not grouped by event as 1, 1, 5, 5.
        Engine::RunFrames(1);  // 16/64 s: two passes
        // Built after the frame has run, so that frameCount() is the number the receiver saw.
        std::vector<std::string> expected;
        for (const std::string& text : c.fired)
            expected.push_back("OnFrame " + text + " @" + std::to_string(Time::frameCount()));
        EXPECT_EQ(Trace(), expected);

        // Edits the clip after its events have fired once. The frame ended exactly at the end of a
        // pass, so the next one begins with this event again, and a text kept from its first
        // firing would show up as "1".
        clip->events.front().stringParameter = "changed";
        Trace().clear();
        Engine::RunFrames(1);
        ASSERT_FALSE(Trace().empty());
        EXPECT_EQ(Trace().front(), "OnFrame changed @" + std::to_string(Time::frameCount()));
        // Removes the player before the next row, whose frames would otherwise also fire this
        // row's looping clip.
        Object::DestroyImmediate(animation);
    }
}

// ---- skeletal tracks ----

constexpr const char* kHero = R"({
  "name": "hero", "skins": ["default", "gold"],
  "animations": [
    {"name": "jump", "duration": 0.5},
    {"name": "walk", "duration": 1, "events": [{"time": 0.5, "name": "step", "string": "left"}]},
    {"name": "idle", "duration": 2}
  ]})";

// Records the callbacks of one AnimationState in the shared trace. The handlers hang on the state
// and hear the entries of all its animations; a test that wants a single entry subscribes on that
// entry.
class SkeletonTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = skeleton::SkeletonData::FromJson(kHero, "hero.json");
        state = std::make_unique<skeleton::AnimationState>(data);
        // Builds a handler that writes its kind before the animation's name. The lambda keeps a
        // pointer, which stays valid because the kinds passed below are string literals.
        auto note = [](const char* kind) {
            return [kind](skeleton::TrackEntry& entry) { Record(std::string(kind) + " " + entry.Animation().Name); };
        };
        state->Start += note("Start");
        state->Interrupt += note("Interrupt");
        state->End += note("End");
        state->Dispose += note("Dispose");
        state->Complete += note("Complete");
        state->Event += [](skeleton::TrackEntry& entry, const skeleton::Event& e) {
            Record("Event " + entry.Animation().Name + " " + e.Data.Name + " " + e.String);
        };
    }
    // Advances in quarter seconds, marking each step in the trace.
    void Advance(int steps) {
        // The marker goes in before Update, so callbacks appear after the step that caused them.
        // The clock is a member and keeps counting when a test calls Advance more than once.
        for (int i = 0; i < steps; ++i) {
            ++clock;
            Record("t" + std::to_string(clock));
            state->Update(0.25f);
        }
    }

    std::shared_ptr<skeleton::SkeletonData> data;
    std::unique_ptr<skeleton::AnimationState> state;
    int clock = 0;
};

TEST_F(SkeletonTest, QueuedEntryStartsAfterItsDelayAndLoopsCompleteEachPass) {
    state->SetAnimation(0, "jump", false);
    // The delay runs on the track time of the entry before it. Jump completes at 0.5 s, in t2, but
    // stays current until 0.75 s, in t3, where walk takes over and jump is ended and disposed.
    auto walk = state->AddAnimation(0, "walk", true, 0.75f);
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->Delay, 0.75f);
    Advance(11);
    EXPECT_THAT(Trace(),
                ElementsAre("Start jump", "t1", "t2", "Complete jump", "t3", "Interrupt jump", "Start walk", "End jump",
                            "Dispose jump", "t4", "t5", "Event walk step left", "t6", "t7", "Complete walk", "t8", "t9",
                            "Event walk step left", "t10", "t11", "Complete walk"));
    EXPECT_EQ(state->GetCurrent(0), walk);
    // Walk started in t3, so eight steps of 0.25 s give 2.0. Track time does not wrap at the
    // one-second duration, while the event and Complete come once in each pass.
    EXPECT_FLOAT_EQ(walk->TrackTime, 2.0f);

    // With no delay, a queued entry follows the loop's current pass.
    auto idle = state->AddAnimation(0, "idle", false, 0);
    // Walk stands at 2.0, exactly on a pass boundary. The pass now beginning ends at 3.0, and the
    // delay is counted from walk's own start, so it is 3 and not 1.
    EXPECT_FLOAT_EQ(idle->Delay, 3.0f);
}

TEST_F(SkeletonTest, ReplacingEndsTheCurrentEntryAndDisposesTheQueue) {
    auto walk = state->SetAnimation(0, "walk", true);
    int walkEnds = 0;
    // Subscribes on the entry itself, next to the handler on the state; both must hear this End
    // once.
    walk->End += [&walkEnds](skeleton::TrackEntry&) { ++walkEnds; };
    state->AddAnimation(0, "jump", false, 0);
    Advance(1);
    // Drops the start of walk and the step marker, so the list below holds just what the
    // replacement causes.
    Trace().clear();

    // The queued jump never started, so it gets Dispose without Interrupt or End. The current walk
    // is interrupted before idle starts, and ended and disposed after that.
    auto idle = state->SetAnimation(0, "idle", false);
    EXPECT_THAT(Trace(), ElementsAre("Dispose jump", "Interrupt walk", "Start idle", "End walk", "Dispose walk"));
    EXPECT_EQ(walkEnds, 1);
    EXPECT_TRUE(walk->disposed());
    EXPECT_EQ(state->GetCurrent(0), idle);

    Trace().clear();
    // Clearing puts nothing in idle's place, so idle is ended and disposed but not interrupted.
    state->ClearTracks();
    EXPECT_THAT(Trace(), ElementsAre("End idle", "Dispose idle"));
    EXPECT_EQ(state->GetCurrent(0), nullptr);

    LogCapture log;
    // An unknown animation gives null and one logged error instead of an exception.
    EXPECT_EQ(state->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SkeletonTest, CallbackMayQueueTheNextAnimation) {
    auto jump = state->SetAnimation(0, "jump", false);
    // Replaces the entry from inside its own Complete callback, while Update is still running. The
    // order must match a replacement made from outside: jump is interrupted, idle starts, then
    // jump is ended and disposed, once each.
    jump->Complete += [this](skeleton::TrackEntry&) { state->SetAnimation(0, "idle", true); };
    Advance(2);
    EXPECT_THAT(Trace(), ElementsAre("Start jump", "t1", "t2", "Complete jump", "Interrupt jump", "Start idle",
                                     "End jump", "Dispose jump"));
}

TEST_F(SkeletonTest, ComponentStartsItsAnimationAndFollowsTheClock) {
    GameObject* hero = GameObject::Create("hero");
    auto* player = hero->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(player->valid());
    player->skeletonDataAsset = data;
    player->SetAnimationName("walk");
    player->loop = true;
    player->timeScale = 2;
    // Builds the animation state from the data, name and loop flag set above, so those come first.
    // Before this the component is not valid.
    player->Initialize(false);
    ASSERT_TRUE(player->valid());
    EXPECT_EQ(player->AnimationName(), "walk");
    Engine::RunFrames(3);
    // Three frames at time scale 2 are 0.75 s times 2, or 1.5. Walk lasts one second, so this also
    // shows the loop's track time running on.
    EXPECT_FLOAT_EQ(player->AnimationState()->GetCurrent(0)->TrackTime, 1.5f);
    EXPECT_FALSE(player->SetSkin("silver"));
    EXPECT_TRUE(player->SetSkin("gold"));

    // The copy is valid without a call to Initialize here and plays the same animation, but on a
    // track of its own that begins at 0 instead of the original's 1.5.
    GameObject* copy = Object::Instantiate(*hero);
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(copied->valid());
    EXPECT_EQ(copied->AnimationName(), "walk");
    EXPECT_FLOAT_EQ(copied->AnimationState()->GetCurrent(0)->TrackTime, 0.0f);
}

TEST_F(SkeletonTest, ComponentHandsEveryEventKeyToItsUserTriggersByTag) {
    constexpr const char* kDoll = R"({"name": "doll", "animations": [
        {"name": "eat", "duration": 1, "events": [{"time": 0.25, "name": "EatLoop"}, {"time": 0.75, "name": "key", "string": "Idle"}]}]})";
    GameObject* doll = GameObject::Create("doll");
    auto* player = doll->AddComponent<SkeletonAnimation>();
    std::vector<std::string> met;
    // Registered before there is a state to listen to, so the component has to keep the handler
    // and attach it when it builds one. The time is written in hundredths as an integer: 0.25
    // becomes 25.
    player->RegisterUserTriggerDelegate([&met](const skeleton::UserTriggerEvent& e) {
        met.push_back(e.tag + " " + e.animationName + " " + std::to_string(static_cast<int>(e.time * 100)));
    });
    player->skeletonDataAsset = skeleton::SkeletonData::FromJson(kDoll, "doll.json");
    player->SetAnimationName("eat");
    player->Initialize(false);
    // One step covers the whole animation and meets both keys. The first has no string and arrives
    // under its name, EatLoop; the second, named key, arrives under its string, Idle.
    player->Step(1);
    EXPECT_THAT(met, ElementsAre("EatLoop eat 25", "Idle eat 75"));
    // A state built again keeps the figure's handlers.
    player->Initialize(true);
    player->AnimationState()->SetAnimation(0, "eat", false);
    player->Step(0.5f);
    EXPECT_THAT(met, ElementsAre("EatLoop eat 25", "Idle eat 75", "EatLoop eat 25"));
}

// ---- sprite sheets ----

TEST_F(AnimatorTest, SpriteSheetShowsFramesAtItsRateAndCompletes) {
    animator->SetEnabled(false);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* sheet = object->AddComponent<SpriteSheetAnimation>();
    SpriteSheetClip clip;
    clip.name = "coin";
    for (int i = 0; i < 4; ++i)
        clip.frames.push_back(std::make_shared<Sprite>("coin_" + std::to_string(i), nullptr, Rect{}));
    // At 4 frames a second, one engine frame of 0.25 s moves the sheet by one sprite.
    clip.fps = 4;
    clip.loop = false;
    AnimationEvent atTwo;
    // In a sheet, an event's time is a frame index. Frame 2 is shown in engine frame 2; as
    // seconds, 2 would lie beyond this one-second clip.
    atTwo.time = 2;
    atTwo.functionName = "OnFrame";
    atTwo.stringParameter = "two";
    atTwo.parameter = AnimationEventParameter::String;
    clip.events.push_back(atTwo);
    // push_back stores a copy, so the same variable can be changed into the second clip. That clip
    // keeps the sprites named coin_0 to coin_3, which is why "spin" later shows a coin name.
    sheet->clips.push_back(clip);
    clip.name = "spin";
    clip.loop = true;
    clip.events.clear();
    sheet->clips.push_back(clip);

    int completions = 0;
    std::vector<std::string> completed;
    sheet->onComplete += [&completed](const std::string& name) { completed.push_back(name); };
    ASSERT_TRUE(sheet->Play("coin", [&completions] { ++completions; }));
    struct Row {
        int frame;
        const char* sprite;
        bool playing;
    };
    // Play shows sprite 0, so the first engine frame already gives coin_1. The last sprite is
    // reached in frame 3 and keeps its full quarter second; the clip completes in frame 4 and
    // holds that sprite.
    const Row rows[] = {
        {1, "coin_1", true}, {2, "coin_2", true}, {3, "coin_3", true}, {4, "coin_3", false}, {5, "coin_3", false}};
    for (const Row& row : rows) {
        Engine::RunFrames(1);
        EXPECT_EQ(renderer->sprite()->name, row.sprite) << "frame " << row.frame;
        EXPECT_EQ(sheet->isPlaying(), row.playing) << "frame " << row.frame;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Trace(), ElementsAre("OnFrame two @2"));

    std::string shown;
    // From here the sprite is read from this hook instead of from the renderer.
    sheet->spriteSetter = [&shown](const std::shared_ptr<Sprite>& sprite) { shown = sprite->name; };
    sheet->speed = 2;  // eight frames a second
    sheet->Play("spin");
    Engine::RunFrames(3);
    EXPECT_EQ(shown, "coin_2") << "six frames in: one pass and two frames";
    EXPECT_TRUE(sheet->isPlaying());
    // A looping clip reports its completion too, here at the end of its first pass, and goes on
    // playing.
    EXPECT_THAT(completed, ElementsAre("coin", "spin"));
    EXPECT_FALSE(sheet->Play("nope"));
}

}  // namespace

// A clip's curves written onto an object tree at a time: flags, transform channels and material
// values, on children found by path (inactive ones too), with the clip's wrap mode.
TEST_F(AnimatorTest, SampledClipWritesItsCurvesOntoTheObjectsAtTheirPaths) {
    // The last curve points to a child that does not exist, which must not disturb the others. The
    // material curve names engine.Renderer while Lamp holds a MeshRenderer, so a component is also
    // found by its base type.
    const auto clip = AnimationClip::FromJson(R"({
      "name": "Glow", "length": 1, "wrapMode": "Loop",
      "curves": [
        {"path": "Lamp", "type": "engine.MeshRenderer", "property": "m_Enabled", "interpolation": "constant",
         "keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}, {"time": 0.75, "value": 0}]},
        {"path": "Lamp", "type": "engine.Transform", "property": "m_LocalPosition.y", "interpolation": "linear",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]},
        {"path": "Lamp", "type": "engine.Renderer", "property": "material._Color.a", "interpolation": "linear",
         "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        {"path": "Lamp/Spark", "type": "engine.GameObject", "property": "m_IsActive", "interpolation": "constant",
         "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]},
        {"path": "Gone", "type": "engine.MeshRenderer", "property": "m_Enabled", "keys": [{"time": 0, "value": 0}]}
      ]})",
                                              "Glow.anim.json");
    GameObject* root = GameObject::Create("Panel");
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetParent(root->transform(), false);
    auto* renderer = lamp->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>());
    GameObject* spark = GameObject::Create("Spark");
    spark->transform()->SetParent(lamp->transform(), false);
    // Starts inactive, so the first row passes only if the sample finds an inactive object and
    // turns it on.
    spark->SetActive(false);

    struct Case {
        float time;
        bool lit;
        float y;
        float alpha;
        bool spark;
    };
    // 1.5 and 2.25 wrap to 0.5 and 0.25: the clip loops.
    const Case cases[] = {{0, false, 0, 1, true},       {0.25f, true, 2.5f, 0.75f, true},
                          {0.5f, true, 5, 0.5f, false}, {0.8f, false, 8, 0.2f, false},
                          {1.5f, true, 5, 0.5f, false}, {2.25f, true, 2.5f, 0.75f, true}};
    for (const Case& c : cases) {
        clip->SampleAnimation(*root, c.time);
        EXPECT_EQ(renderer->enabled(), c.lit) << c.time;
        EXPECT_FLOAT_EQ(lamp->transform()->localPosition().y, c.y) << c.time;
        EXPECT_FLOAT_EQ(renderer->material()->color().a, c.alpha) << c.time;
        EXPECT_EQ(spark->activeSelf(), c.spark) << c.time;
    }

    // The player samples its playing states where they stand; a stopped one writes nothing.
    auto* animation = root->AddComponent<Animation>();
    animation->AddClip(clip, "Glow");
    animation->Play("Glow");
    (*animation)["Glow"]->time = 0.5f;
    // Writes the values for 0.5 without running a frame. The row before left the spark on, so
    // finding it off proves that the sample was written.
    animation->Sample();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FALSE(spark->activeSelf());
    animation->Stop();
    // Turned off by hand, because a sample still written at 0.5 would turn it on again.
    renderer->SetEnabled(false);
    animation->Sample();
    EXPECT_FALSE(renderer->enabled());
}

// Checks the curve errors when a clip is read from its own file. Here the message begins at
// curves[0], whereas the same kind of error inside a controller is placed under its state.
TEST(AnimationClipFile, CurvesThatCannotBeAnimatedNameTheFileAndThePlace) {
    struct Case {
        const char* curve;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "engine.MeshRenderer", "property": "m_Colour", "keys": [{"time": 0, "value": 1}]})",
         "Glow.anim.json: curves[0].property \"m_Colour\" of engine.MeshRenderer cannot be animated"},
        {R"({"type": "engine.Transform", "property": "m_LocalPosition.w", "keys": [{"time": 0, "value": 1}]})",
         "Glow.anim.json: curves[0].property \"m_LocalPosition.w\" of engine.Transform cannot be animated"},
        {R"({"type": "No.Such.Type", "property": "m_Enabled", "keys": [{"time": 0, "value": 1}]})",
         "Glow.anim.json: curves[0].property \"m_Enabled\" of No.Such.Type cannot be animated"},
        {R"({"type": "engine.MeshRenderer", "property": "m_Enabled", "keys": []})",
         "Glow.anim.json: curves[0].keys must hold at least one key"},
        {R"({"type": "engine.MeshRenderer", "property": "m_Enabled", "interpolation": "cubic", "keys": [{"time": 0, "value": 1}]})",
         "Glow.anim.json: curves[0].interpolation must be smooth, linear or constant (not \"cubic\")"},
    };
    for (const Case& c : cases) {
        // Puts the row's curve into an otherwise valid clip, so the curve is the one thing that
        // can be refused.
        const std::string json = std::string(R"({"name": "Glow", "length": 1, "curves": [)") + c.curve + "]}";
        try {
            AnimationClip::FromJson(json, "Glow.anim.json");
            ADD_FAILURE() << c.message;
        } catch (const AnimationAssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}
