/*
 * Checks that an animation event listener turns text such as "3,Open" into calls on a registered
 * receiver or on its event list, at once or after a delay. Receiver and list handlers append to
 * one shared log, which the tests compare in order. A second test covers an animation manager with
 * nothing to animate.
 */
#include "ui/effects/AnimManagerBasic.h"
#include "ui/effects/AnimationEventListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the receiver and the list handlers, so it outlives a test and SetUp has to clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Receiver : public Behaviour {
public:
    // Records the engine time, which shows whether the call was immediate or delayed.
    void Open() { Calls().push_back("open@" + std::to_string(Time::time())); }
};

}  // namespace

ENGINE_TYPE(Receiver, "AnimationListenerTest.Receiver") { type.Base<Behaviour>().Method("Open", &Receiver::Open); }

namespace {

class AnimationListenerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
        GameObject* object = GameObject::Create("Board");
        listener = object->AddComponent<Tools::AnimationEventListener>();
        listener->RegistAnimationEventListener(object->AddComponent<Receiver>());
        // Two slots make 0 and 1 valid indices; each handler captures its own index by value.
        listener->_events.resize(2);
        for (int i = 0; i < 2; ++i)
            listener->_events[static_cast<size_t>(i)].AddListener(
                Delegate<void()>([i] { Calls().push_back("list " + std::to_string(i)); }));
    }
    Tools::AnimationEventListener* listener = nullptr;
};

TEST_F(AnimationListenerTest, TextsNameTheCallAndOnlyTheLatestTimedCallRuns) {
    listener->SentAnimEvent("3,Open");
    // The last number is the delay: the call is logged at 0.5, after the immediate one at 0.
    listener->SentAnimEventTimeParmeter("0,Open,0.5");
    Engine::RunFor(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"open@0.000000", "open@0.500000"}));

    Calls().clear();
    listener->PlaySceneEvent("0,0.5");
    Engine::Tick();
    // Sent one tick later, while the first call is still pending, and replaces it: "list 0" is not
    // logged.
    listener->PlaySceneEvent("1,0.5");
    Engine::RunFor(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"list 1"}));

    // Three bad texts: a number that does not parse, a missing delay, and index 5 with two events.
    EXPECT_THROW(listener->SentAnimEvent("x,Open"), std::invalid_argument);
    EXPECT_THROW(listener->PlaySceneEvent("0"), std::invalid_argument);
    EXPECT_THROW(listener->PlaySceneEvent("5,0"), std::out_of_range);
}

TEST_F(AnimationListenerTest, AnEmptyManagerOnlyChangesItsOwnState) {
    auto* manager = GameObject::Create("Rewards")->AddComponent<AnimManagerBasic>();
    manager->Play();
    EXPECT_TRUE(manager->IsPlaying());
    EXPECT_EQ(manager->AnimState(), "Play");
    manager->Stop();
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_EQ(manager->AnimState(), "Stop");
}

}  // namespace
