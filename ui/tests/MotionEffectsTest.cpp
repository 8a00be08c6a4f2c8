/*
 * Steps three small motion effects and checks their state right after the calls or after some
 * frames: a colour cycle, an orbit around a point, and a line whose points are added, dragged and
 * shifted.
 */
#include "ui/effects/AdLineChangeColor.h"
#include "ui/effects/LineCreator.h"
#include "ui/effects/Moveline.h"
#include "ui/effects/RotationLoopHandler.h"

#include "engine/tests/UiTestSupport.h"

#include <cmath>

using namespace engine;

namespace {

class MotionEffectsTest : public enginetest::UiFixture {};

TEST_F(MotionEffectsTest, ColourCycleGoesToTheNextColourFirstAndWraps) {
    auto* image = PlaceWith<Image>("Line", root(), {0, 0}, {10, 10});
    auto* cycle = image->gameObject()->AddComponent<AdLineChangeColor>();
    cycle->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        cycle->TransformtTargetColor();
        seen.push_back(cycle->colorIndex);
    }
    // The index starts at 0 and moves before it is used, so the first target is colour 1; after 2
    // it wraps to 0.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0, 1}));
    Engine::RunFor(1);
    // The last target was index 1, green, and a second is enough to reach it.
    EXPECT_FLOAT_EQ(image->color().g, 1);
}

TEST_F(MotionEffectsTest, LoopOrbitKeepsTheAbsoluteRadius) {
    GameObject* object = GameObject::Create("Orbiter");
    object->SetActive(false);
    auto* orbit = object->AddComponent<RotationLoopHandler>();
    orbit->centerPoint = {0, 0, 0};
    orbit->startPoint = {2, 0, 0};
    orbit->radius = -3;
    object->SetActive(true);
    Engine::RunFrames(5);
    const Vector3 p = object->transform()->position();
    // The radius of -3 counts as 3, and it overrides the distance of 2 from the centre to
    // startPoint.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 3, 1e-4f);
}

TEST_F(MotionEffectsTest, LinesIgnoreRequestsWithoutPoints) {
    GameObject* object = GameObject::Create("Line");
    object->AddComponent<LineRenderer>();
    auto* creator = object->AddComponent<LineCreator>();
    creator->RemoveLastPoint();
    creator->SetDragingPosition({1, 1, 0});
    EXPECT_EQ(creator->lineRenderer()->positionCount(), 0);
    creator->AddPoint({0, 0, 0});
    creator->AddPoint({1, 0, 0});
    creator->SetDragingPosition({2, 2, 0});
    // Dragging moves the last point, here index 1.
    EXPECT_EQ(creator->lineRenderer()->GetPosition(1), Vector3(2, 2, 0));
    auto* mover = object->AddComponent<Moveline>();
    mover->moveAmount = 1;
    mover->MoveLinePlus();
    EXPECT_EQ(creator->lineRenderer()->GetPosition(1), Vector3(2, 2, 0));
    // GetPosition records the current points; until then moves do nothing, and ResetLine returns
    // to this record.
    mover->GetPosition();
    mover->MoveLinePlus();
    EXPECT_EQ(creator->lineRenderer()->GetPosition(1), Vector3(2, 3, 0));
    mover->ResetLine();
    EXPECT_EQ(creator->lineRenderer()->GetPosition(1), Vector3(2, 2, 0));
}

}  // namespace
