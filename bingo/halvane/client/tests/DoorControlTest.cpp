#include "bingo/common/CustomTweenColor.h"
#include "bingo/halvane/client/views/DoorControl.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using Korvane::Bingo::Common::CustomTweenColor;
using Korvane::Bingo::Halvane::DoorControl;
using DoorState = DoorControl::DoorState;

namespace {

constexpr float kDoorFrame = 0.25f;

class HalvaneDoor : public enginetest::EngineFixture {
protected:
    HalvaneDoor() : EngineFixture(kDoorFrame, kDoorFrame) {}
    // A cover that closes and opens in 2 s each way, as the scene's does.
    DoorControl* Make(bool withTween) {
        GameObject* object = GameObject::Create("Door");
        if (withTween) {
            tween = object->AddComponent<CustomTweenColor>();
            tween->m_LimitTime = 2.0f;
            tween->m_OriginValue = Color(0, 0, 0, 0);
            tween->m_TargetValue = Color(0, 0, 0, 1);
            tween->m_UpdateMethod.Add([this](Color c) { alpha = c.a; });
            tween->SetEnabled(false);
        }
        auto* door = object->AddComponent<DoorControl>();
        door->m_Moves = tween;
        Engine::RunFrames(1);
        return door;
    }
    // Seconds until the door reaches `state`; -1 when it does not within 10 s.
    static float Until(const DoorControl& door, DoorState state) {
        const double from = Time::timeAsDouble();
        for (int i = 0; i < 40 && door.m_CurrentDoorState != state; ++i) Engine::Tick();
        return door.m_CurrentDoorState == state ? static_cast<float>(Time::timeAsDouble() - from) : -1.0f;
    }
    CustomTweenColor* tween = nullptr;
    float alpha = -1;
};

}  // namespace

// The flow's change behind the cover: it closes over the tween's 2 s and waits closed, opens
// over 2 s when told, and is then free for the next change.
TEST_F(HalvaneDoor, TheCoverClosesWaitsClosedAndOpensEachOverItsTween) {
    DoorControl* door = Make(true);
    EXPECT_FALSE(door->IsDoorMoving());
    door->EnableDoor();
    EXPECT_TRUE(door->IsDoorMoving());
    EXPECT_FALSE(door->IsSkipping());
    EXPECT_NEAR(Until(*door, DoorState::Started), 2.0f, kDoorFrame);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_TRUE(door->IsSkipping());
    for (int i = 0; i < 8; ++i) Engine::Tick();
    EXPECT_EQ(door->m_CurrentDoorState, DoorState::Started) << "closed until told";
    door->EnableDoor();
    EXPECT_EQ(door->m_CurrentDoorState, DoorState::Started) << "a closed cover does not restart";
    door->FinishSkipping();
    EXPECT_EQ(door->m_CurrentDoorState, DoorState::Ending);
    EXPECT_NEAR(Until(*door, DoorState::Ended), 2.0f, kDoorFrame);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FALSE(door->IsDoorMoving());
    door->EnableDoor();
    EXPECT_EQ(door->m_CurrentDoorState, DoorState::Starting);
}

// A pass that cannot run ends at once, so no change waits on the cover: no tween, the tween
// stopped midway, the tween removed midway. Idle set midway leaves the tween to finish, which
// then moves nothing.
TEST_F(HalvaneDoor, APassThatCannotRunEndsAndIdleMidwayStaysIdle) {
    const struct {
        const char* name;
        bool withTween;
        std::function<void(DoorControl&, CustomTweenColor*)> midway;
        DoorState after;
        float within;
    } cases[] = {
        {"no tween", false, nullptr, DoorState::Started, kDoorFrame},
        {"tween stopped", true, [](DoorControl&, CustomTweenColor* t) { t->SetEnabled(false); }, DoorState::Started,
         0.5f + kDoorFrame},
        {"tween removed", true, [](DoorControl&, CustomTweenColor* t) { Object::DestroyImmediate(t); },
         DoorState::Started, 0.5f + kDoorFrame},
        {"set idle", true, [](DoorControl& d, CustomTweenColor*) { d.ChangeState(DoorState::Idle); }, DoorState::Idle,
         0.5f + kDoorFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tween = nullptr;
        DoorControl* door = Make(c.withTween);
        const double from = Time::timeAsDouble();
        door->ChangeState(DoorState::Starting);
        if (c.midway) {
            Engine::Tick();
            Engine::Tick();
            c.midway(*door, tween);
        }
        for (int i = 0; i < 16; ++i) {
            Engine::Tick();
            if (door->m_CurrentDoorState == c.after && c.after != DoorState::Idle) break;
        }
        EXPECT_EQ(door->m_CurrentDoorState, c.after);
        if (c.after != DoorState::Idle) {
            EXPECT_LE(Time::timeAsDouble() - from, c.within + 1e-3);
        }
        if (!c.withTween) {
            door->FinishSkipping();
            EXPECT_EQ(door->m_CurrentDoorState, DoorState::Ended) << "opens at once";
        }
        Object::DestroyImmediate(door->gameObject());
    }
}
