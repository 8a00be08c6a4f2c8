/*
 * Plays a sequence whose animation events switch objects, sound cues and report completion, and
 * checks each effect against the engine clock. The fixture sets up a template and instantiates it,
 * so the tests act on a live clone whose completions are recorded with the time they arrive.
 * Events are noticed only as a frame passes their time, so the results depend on the 0.25 s step.
 * Other tests cover looping and pausing, blinking without the clip, and handing cues to a
 * listener.
 */
#include "ui/effects/SequenceController.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/tests/EngineTestSupport.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The integer is an index into the controller's bundle for that kind of event. Art_CallComplete
// takes no argument and is marked so. The name is made a std::string so that its text is compared,
// not its address.
AnimationEvent Event(float time, const char* function, int32_t value = 0) {
    AnimationEvent event;
    event.time = time;
    event.functionName = function;
    event.intParameter = value;
    event.parameter = AnimationEventParameter::Int;
    if (std::string(function) == "Art_CallComplete") event.parameter = AnimationEventParameter::None;
    return event;
}

// A two-second sequence on 0.25 s frames: the star goes on at 0.4 s, a cue sounds at 0.9 s and the
// last event completes it at 1.9 s; each shows in the frame that passes its time.
class SequenceControllerTest : public enginetest::EngineFixture {
protected:
    // The flags and bundles are set on the template, so the clone starts with them in place. The
    // template and its star are destroyed before returning; tests must use seq and liveStar, not
    // root and star.
    SequenceController* Build(bool loop, bool autoPlay = false) {
        root = GameObject::CreateTemplate("BallDeal");
        star = GameObject::Create("Star");
        star->transform()->SetParent(root->transform(), false);
        auto clip = std::make_shared<AnimationClip>("Deal", 2.0f);
        clip->AddEvent(Event(0.4f, "Art_ActiveObj", 0));
        clip->AddEvent(Event(0.9f, "Art_AudioPlay", 0));
        clip->AddEvent(Event(1.9f, "Art_CallComplete"));
        root->AddComponent<Animation>()->AddClip(clip, "Deal");
        auto* controller = root->AddComponent<SequenceController>();
        controller->_AnimationBundle = {{clip, true}};
        controller->_GameObjectBundle = {{Ref<GameObject>(star), true}};
        controller->_AudioBundle = {{std::make_shared<AudioClip>("whoosh", 4000, 1, 8000), false, false}};
        controller->isLoop = loop;
        controller->isAutoPlay = autoPlay;
        GameObject* live = Object::Instantiate(*root);
        Object::DestroyImmediate(root);
        seq = live->GetComponent<SequenceController>();
        // The name carries the clone's suffix and the time is read at the moment of the call, as
        // in "BallDeal(Clone)@2.000000".
        seq->HandleOnSequenceComplete.Add(
            [this](const std::string& name) { completions.push_back(name + "@" + std::to_string(Time::time())); });
        liveStar = live->transform()->Find("Star")->gameObject();
        return seq;
    }

    GameObject* root = nullptr;
    GameObject* star = nullptr;
    GameObject* liveStar = nullptr;
    SequenceController* seq = nullptr;
    std::vector<std::string> completions;
};

TEST_F(SequenceControllerTest, EventsDriveTheSequenceOnTheClock) {
    Build(false);
    EXPECT_FALSE(liveStar->activeSelf());  // closed by default
    EXPECT_EQ(seq->state(), SequenceController::SequenceState::Stop);
    seq->Play();
    EXPECT_TRUE(seq->IsPlaying());
    Engine::RunFor(0.25);
    EXPECT_FALSE(liveStar->activeSelf());
    // Brings the clock to 0.5 s, the first frame past the star's event at 0.4 s.
    Engine::RunFor(0.25);
    EXPECT_TRUE(liveStar->activeSelf());
    Engine::RunFor(0.5);
    // The cue's object is looked up by name and may be absent; the null case is kept for the fatal
    // check below.
    GameObject* cue = seq->transform()->Find("SequenceTempAudio_0")
                          ? seq->transform()->Find("SequenceTempAudio_0")->gameObject()
                          : nullptr;
    ASSERT_NE(cue, nullptr);
    EXPECT_TRUE(cue->GetComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(completions.empty());
    Engine::RunFor(1.0);
    // The event at 1.9 s is seen in the frame at 2.0 s, hence the recorded time.
    EXPECT_EQ(completions, (std::vector<std::string>{"BallDeal(Clone)@2.000000"}));
    EXPECT_FALSE(seq->IsPlaying());
    Engine::Tick();
    EXPECT_EQ(seq->transform()->Find("SequenceTempAudio_0"), nullptr);  // temporary cues go on completion

    seq->Play();  // the pose is restored: the star is closed again
    EXPECT_FALSE(liveStar->activeSelf());
}

TEST_F(SequenceControllerTest, LoopRestartsBeforeReportingAndPauseHoldsTheClock) {
    Build(true);
    seq->Play();
    Engine::RunFor(2.0);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(seq->IsPlaying());  // restarted first, reported after

    seq->Pause();
    EXPECT_FALSE(seq->IsPlaying());
    // Long enough for two more rounds, so an unchanged count proves that the clock was held.
    Engine::RunFor(5.0);
    EXPECT_EQ(completions.size(), 1u);
    seq->Hide();
    // Hiding and showing takes the sequence out of its pause without a call to Play.
    seq->Show();
    EXPECT_TRUE(seq->IsPlaying());
    Engine::RunFor(2.0);
    EXPECT_EQ(completions.size(), 2u);

    seq->Stop();  // reports like a completion but never loops
    EXPECT_EQ(completions.size(), 3u);
    EXPECT_EQ(seq->state(), SequenceController::SequenceState::Stop);
    EXPECT_FALSE(liveStar->activeSelf());
}

// The steps are a list of object indices followed by an empty list, each held for 0.5 s, which is
// two frames. Sampling before each tick gives true at 0 to 0.75 s, through the empty step, then
// false from 1.0 s when the first step flips the star back.
TEST_F(SequenceControllerTest, BlinkStepsFlipTheirObjectsEveryStep) {
    Build(false);
    std::vector<bool> seen;
    seq->Play({{0}, {}}, 0.5f);
    for (int i = 0; i < 8; ++i) {
        seen.push_back(liveStar->activeSelf());
        Engine::Tick();
    }
    // Flip at once, hold 0.5 s, an empty step, hold, flip back.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true, false, false, false, false}));
    seq->Pause();
    // Read here, not assumed, since the eighth tick lands on the boundary of another step; only
    // the lack of change matters.
    const bool held = liveStar->activeSelf();
    Engine::RunFor(3);
    EXPECT_EQ(liveStar->activeSelf(), held);
}

// With a listener attached, each play sends the clip's name and creates no temporary audio object.
// The stop sends nothing, and neither does index 7, which is outside the one-entry bundle, so two
// names remain.
TEST_F(SequenceControllerTest, AnAudioHostTakesTheCuesInstead) {
    Build(false);
    std::vector<std::string> cues;
    seq->HandleOnSequenceAudioCallBack.Add([&cues](const std::string& clip) { cues.push_back(clip); });
    seq->Art_AudioPlay(0);
    seq->Art_AudioPlay(0);
    seq->Art_AudioStop(0);
    seq->Art_AudioPlay(7);
    EXPECT_EQ(cues, (std::vector<std::string>{"whoosh", "whoosh"}));
    EXPECT_EQ(seq->transform()->Find("SequenceTempAudio_0"), nullptr);
}

}  // namespace
