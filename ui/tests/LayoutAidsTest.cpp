/*
 * Checks two layout helpers, one that sets children in a row and one that puts copies of a
 * template along a line, and the conversion between a rectangle's position and its edge offsets.
 */
#include "ui/widgets/LayoutGroup_Transform.h"

#include "engine/tests/UiTestSupport.h"

using namespace engine;

namespace {

class LayoutAidsTest : public enginetest::UiFixture {};

TEST_F(LayoutAidsTest, ChildrenLineUpOneSpacingApartAndCopiesFollowTheLine) {
    auto* group = GameObject::Create("Row")->AddComponent<LayoutGroup_Transform>();
    group->spaceing = 10;
    for (int i = 0; i < 4; ++i)
        GameObject::Create("C" + std::to_string(i))->transform()->SetParent(group->transform(), false);
    // A switched-off child is left out of groupObjects, yet the last child still lands three
    // spacings along, at 30.
    group->transform()->GetChild(2)->gameObject()->SetActive(false);
    group->ForceUpdate();
    Engine::Tick();
    ASSERT_EQ(group->groupObjects.size(), 3u);
    EXPECT_FLOAT_EQ(group->transform()->GetChild(3)->localPosition().x, 30);

    GameObject* object = GameObject::Create("Path");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({Vector3(0, 0, 0), Vector3(10, 0, 0)});
    auto* path = object->AddComponent<LayoutGroup_Transform_Line>();
    GameObject* dot = GameObject::CreateTemplate("Dot");
    path->targetPrefab = dot;
    path->lineRenderer = line;
    path->spaceing = 3;
    path->GenerateObject();
    // Three whole spacings of 3 fit in a line of 10. The copies are then spread at 10 / 3 rather
    // than 3 to fill the line.
    ASSERT_EQ(path->groupObjects.size(), 3u);
    EXPECT_NEAR(path->groupObjects[1]->position().x, 10.0f / 3, 1e-4f);
    EXPECT_EQ(path->groupObjects[2]->gameObject()->name(), "Dot2");
    // A spacing longer than the line fits no copy, and the three earlier ones leave the list.
    path->spaceing = 11;
    path->GenerateObject();
    EXPECT_TRUE(path->groupObjects.empty());
    Object::DestroyImmediate(dot);
}

TEST_F(LayoutAidsTest, EdgeOffsetsRoundTrip) {
    // The negative size is the sum of the two insets: Right = 20 - 5 = 15 and Bottom = 30 - 7 =
    // 23.
    RectTransform* rect = Place("Panel", root(), {5, -7}, {-20, -30});
    AnchorPosition pos = RectTransformExtension::ExGetAnchorPosition(rect);
    EXPECT_FLOAT_EQ(pos.Left, 5);
    EXPECT_FLOAT_EQ(pos.Top, 7);
    EXPECT_FLOAT_EQ(pos.Right, 15);
    EXPECT_FLOAT_EQ(pos.Bottom, 23);
    RectTransformExtension::ExSetAnchorPosition(rect, pos);
    EXPECT_EQ(rect->sizeDelta(), Vector2(-20, -30));
    EXPECT_EQ(pos.ToString(), "{ Left: 5, Right: 15, Top: 7, Bottom: 23 }");
}

}  // namespace
