/*
 * Activates an object carrying a HangingBehavior under different auto-play and replay flags and
 * counts how often its completion event fires as engine time runs. The table test runs to just
 * before and just after the delay and then on, to catch an early or a repeated continue. The other
 * test ends the wait early, by deactivating the object or by Stop.
 */
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/HangingBehavior.h"

#include <string>

namespace {

using Korvane::Slot::AutoPlayProxy;
using Korvane::Slot::HangingBehavior;
using Korvane::Slot::RecoveryProxy;

// A waiting screen's auto-continue, counting how often it continued.
class HangingBehaviorTest : public slottest::SlotSceneFixture {
protected:
    void TearDown() override {
        // Null when the table test has already destroyed its last screen.
        if (screen) engine::Object::DestroyImmediate(screen);
        SlotSceneFixture::TearDown();
    }
    HangingBehavior* MakeScreen(bool replayToo) {
        screen = engine::GameObject::Create("Board");
        // Inactive while it is set up, so the replay flag and the listener are in place before the
        // behavior first becomes active.
        screen->SetActive(false);
        auto* hanging = screen->AddComponent<HangingBehavior>();
        hanging->usingInReplayMode = replayToo;
        hanging->onHangingComplete.AddListener([this] { ++continued; });
        return hanging;
    }
    engine::GameObject* screen = nullptr;
    int continued = 0;
};

TEST_F(HangingBehaviorTest, UnderAutoPlayOrAReplayTheScreenContinuesAfterItsDelayAndOtherwiseWaits) {
    struct Case {
        const char* name;
        bool autoPlay, replay, replayToo;
        float delay;  // seconds until it continues; 0: never
    } cases[] = {
        {"auto play", true, false, false, 10},           {"auto play during a replay", true, true, true, 10},
        {"a replay it serves", false, true, true, 2.5f}, {"a replay it does not serve", false, true, false, 0},
        {"the player plays", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared<AutoPlayProxy>()->SetisAutoPlaying(c.autoPlay);
        Shared<RecoveryProxy>()->isReplay = c.replay;
        continued = 0;
        MakeScreen(c.replayToo);
        screen->SetActive(true);
        // For 2.5 s this runs 2 s and expects nothing, then 1 s more and expects one continue at 3
        // s.
        if (c.delay > 0) {
            engine::Engine::RunFor(c.delay - 0.5f);  // the fixture's frames are a quarter second
            EXPECT_EQ(continued, 0);
        }
        engine::Engine::RunFor(c.delay > 0 ? 1 : 12);
        EXPECT_EQ(continued, c.delay > 0 ? 1 : 0);
        // Longer than the longest delay of 10 s, so a second countdown would show.
        engine::Engine::RunFor(12);
        EXPECT_EQ(continued, c.delay > 0 ? 1 : 0) << "once";
        engine::Object::DestroyImmediate(screen);
        screen = nullptr;
    }
}

TEST_F(HangingBehaviorTest, AScreenClosedBeforeItsDelayNeverContinues) {
    Shared<AutoPlayProxy>()->SetisAutoPlaying(true);
    MakeScreen(false);
    screen->SetActive(true);
    engine::Engine::RunFor(5);
    screen->SetActive(false);
    // With the 5 s before, this passes the 10 s at which the open screen would have continued.
    engine::Engine::RunFor(10);
    EXPECT_EQ(continued, 0);

    HangingBehavior* hanging = screen->GetComponent<HangingBehavior>();
    screen->SetActive(true);
    hanging->Stop();
    engine::Engine::RunFor(12);
    EXPECT_EQ(continued, 0) << "stopped";
}

}  // namespace
