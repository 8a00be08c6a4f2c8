/*
 * Checks how an effect plays its numbered child states and reports their end through one stored
 * callback, and how a tween waits out its delay before it moves. The fixture puts two states under
 * one object and adds the effect last; the first test ends plays by hand, while the tween test
 * steps engine frames and reads the value, the writes and the finish flag.
 */
#include "ui/effects/EffectBase.h"
#include "ui/effects/EffectStateBase.h"
#include "ui/effects/TweenVector2.h"
#include "ui/effects/TweenerBase.h"

#include "engine/tests/EngineTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A state that ends when told to.
class ManualState : public EffectStateBase {
public:
    int32_t id = 0;
    int32_t EffectId() const override { return id; }
    void OnPlay() override { ++plays; }
    // Stopping and skipping report the end through the same call as a natural finish.
    void OnStop() override { OnEffectFinished(); }
    void OnSkip() override { OnEffectFinished(); }
    int plays = 0;
};

class TestEffect : public EffectBase {
protected:
    void OnAwake() override {}
    void OnStart() override {}
};

class EffectStateTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* object = GameObject::Create("Effect");
        for (int32_t id : {0, 1}) {
            GameObject* child = GameObject::Create("State" + std::to_string(id));
            child->transform()->SetParent(object->transform(), false);
            states.push_back(child->AddComponent<ManualState>());
            states.back()->id = id;
        }
        effect = object->AddComponent<TestEffect>();  // finds the states under it
    }
    TestEffect* effect = nullptr;
    std::vector<ManualState*> states;
    std::vector<std::string> calls;
};

TEST_F(EffectStateTest, OneStoredCallbackFollowsTheLatestPlay) {
    EXPECT_EQ(effect->Count(), 2);
    EXPECT_EQ(effect->CurrentState(), states[0]);
    effect->Play(0, [this] { calls.push_back("first"); });
    effect->Play(0, [this] { calls.push_back("second"); });  // still playing: only the callback changes
    EXPECT_EQ(states[0]->plays, 1);
    states[0]->OnEffectFinished();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    // Both states run at once but share one callback slot: "one" replaces "zero" and runs a single
    // time although two states finish.
    effect->Play(0, [this] { calls.push_back("zero"); });
    effect->Play(1, [this] { calls.push_back("one"); });
    EXPECT_TRUE(states[0]->IsPlaying());  // not stopped by the second play
    states[0]->OnEffectFinished();
    states[1]->OnEffectFinished();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "one"}));

    // No state has id 7, so this callback must not run, not even through the Stop that follows.
    effect->Play(7, [this] { calls.push_back("never"); });
    effect->Stop();
    EXPECT_EQ(calls.size(), 2u);
    // Skip ends state 1, whose callback starts state 0 from inside the completion. The slot has to
    // be emptied before the callback is called; emptying it afterwards would throw away "chained
    // end".
    effect->Play(1, [this] {
        calls.push_back("chained");
        effect->Play(0, [this] { calls.push_back("chained end"); });
    });
    effect->Skip();
    states[0]->OnEffectFinished();
    // The play started from a completion keeps its own callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "one", "chained", "chained end"}));
}

class Mover : public TweenVector2 {
public:
    Vector2 value;
    int updates = 0;
    Vector2 Value() const override { return value; }
    void SetValue(Vector2 v) override {
        value = v;
        ++updates;
    }

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

TEST_F(EffectStateTest, TweensWaitTheirDelayThenFollowTheCurve) {
    auto* tween = GameObject::Create("Tween")->AddComponent<Mover>();
    bool finished = false;
    tween->OnFinished = [&finished] { finished = true; };
    tween->SetFrom({0, 0});
    tween->SetTo({10, 20});
    // A negative delay is stored as 0.
    tween->SetDelay(-1);
    EXPECT_FLOAT_EQ(tween->Delay(), 0);
    tween->SetDelay(0.5f);
    tween->SetDuration(1);
    tween->PlayForward();
    Engine::RunFrames(3);  // 0.25 and 0.5 wait; the third frame passes the delay
    EXPECT_EQ(tween->updates, 0);
    // The frame that passed the delay wrote nothing, so this one is the first quarter of the
    // one-second run: 10 * 0.25 = 2.5.
    Engine::Tick();
    EXPECT_FLOAT_EQ(tween->value.x, 2.5f);
    // The value reaches its end within these frames, but the finish is reported a frame later.
    Engine::RunFrames(4);
    EXPECT_FLOAT_EQ(tween->value.y, 20);
    EXPECT_FALSE(finished);
    Engine::Tick();
    EXPECT_TRUE(finished);

    // A zero duration finishes in one frame without a single write, so the value stays where it
    // was.
    tween->updates = 0;
    tween->SetDelay(0);
    tween->SetDuration(0);
    finished = false;
    tween->PlayForward();
    Engine::Tick();
    EXPECT_TRUE(finished);
    EXPECT_EQ(tween->updates, 0);
    EXPECT_FLOAT_EQ(TweenerBase::Round(2.0005f), 2.0f);
}

}  // namespace
