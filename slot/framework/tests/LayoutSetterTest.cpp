/*
 * Checks two setters that line up the items below a root, and two items that report how much room
 * they take. The auto setter spreads items over a fixed stretch by their share of the total size,
 * at the end of the frame; the step setter stacks them from the origin with a gap between, at
 * once. Both put an item's centre at its place, so the positions checked are centres. A test
 * builds the root through Setter first, then the items.
 */
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/services/layout/AutoLayoutSetter.h"
#include "slot/framework/services/layout/SpriteRendererLayoutItem.h"
#include "slot/framework/services/layout/StepLayoutSetter.h"
#include "slot/framework/services/layout/TMPLayoutItem.h"

namespace LayoutFixture {

// An item of a fixed size.
struct Block : Korvane::ILayoutComponent {
    // Serves as width and height alike, so a test can change direction and keep its numbers.
    float size = 0;
    float GetHeight() override { return size; }
    float GetWidth() override { return size; }
};

}  // namespace LayoutFixture

ENGINE_TYPE(LayoutFixture::Block, "LayoutFixture.Block") { type.Base<Korvane::ILayoutComponent>(); }

namespace {

using namespace Korvane;
using LayoutFixture::Block;

class LayoutSetterTest : public enginetest::EngineFixture {
protected:
    void TearDown() override {
        // Takes the items along; the pointer is null when a test has already destroyed its row.
        if (root) engine::Object::DestroyImmediate(root);
        EngineFixture::TearDown();
    }
    // Items below the root, each a child of `parent` (the root when null).
    template <class S>
    S* Setter() {
        root = engine::GameObject::Create("Row");
        return root->AddComponent<S>();
    }
    Block* Add(float size, engine::GameObject* parent = nullptr) {
        engine::GameObject* child = engine::GameObject::Create("Item");
        child->transform()->SetParent((parent ? parent : root)->transform());
        // A place no layout here produces, so an item still at 9, 9, 9 was not touched.
        child->transform()->SetLocalPosition(engine::Vector3(9, 9, 9));
        Block* block = child->AddComponent<Block>();
        block->size = size;
        return block;
    }
    static engine::Vector3 At(Block* block) { return block->transform()->localPosition(); }

    engine::GameObject* root = nullptr;
};

TEST_F(LayoutSetterTest, TheAutoSetterPlacesCentresByTheirShareAtTheFramesEnd) {
    auto* setter = Setter<AutoLayoutSetter>();
    setter->direction = AutoLayoutSetter::Direction::Horizontal;
    // The stretch runs from -2 to 2, so it is 4 long, and the sizes 1 and 3 add up to 4. The
    // centres fall at 0.5 / 4 and 2.5 / 4 of it: -2 + 0.5 = -1.5 and -2 + 2.5 = 0.5.
    setter->edgePosition = engine::Vector2(-2, 2);
    Block* first = Add(1);
    Block* second = Add(3);
    Block* hidden = Add(5);
    hidden->gameObject()->SetActive(false);
    setter->UpdateLayout();
    EXPECT_EQ(At(first), engine::Vector3(9, 9, 9)) << "waits for the end of the frame";
    engine::Engine::RunFrames(1);
    EXPECT_EQ(At(first), engine::Vector3(-1.5f, 0, 0));
    EXPECT_EQ(At(second), engine::Vector3(0.5f, 0, 0));
    EXPECT_EQ(At(hidden), engine::Vector3(9, 9, 9)) << "an inactive item is neither moved nor counted";

    // Only direct children, vertically; then nothing to share.
    setter->includeGrandChildren = false;
    setter->direction = AutoLayoutSetter::Direction::Vertical;
    // Its size 2 would shift the shares if it were counted; first still lands at -1.5.
    Block* grandChild = Add(2, first->gameObject());
    setter->UpdateLayout();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(At(first), engine::Vector3(0, -1.5f, 0));
    EXPECT_EQ(At(grandChild), engine::Vector3(9, 9, 9));
    // The total becomes 0, so there is no share to divide by.
    first->size = 0;
    second->size = 0;
    setter->UpdateLayout();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(At(second), engine::Vector3(0, -2, 0)) << "with no size at all every item stays at the start";

    // The call made while inactive is not kept for later: with sizes 0 and 3 a layout would have
    // moved second to 0.
    root->SetActive(false);
    second->size = 3;
    setter->UpdateLayout();
    root->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(At(second), engine::Vector3(0, -2, 0)) << "an inactive setter does nothing";
}

TEST_F(LayoutSetterTest, TheStepSetterStacksItemsFromTheStartBothWays) {
    struct Case {
        StepLayoutSetter::StepDirection way;
        float first, second, plain;
    } cases[] = {{StepLayoutSetter::StepDirection::Positive, 0.5f, 2.0f, 3.0f},
                 {StepLayoutSetter::StepDirection::Negative, -0.5f, -2.0f, -3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        auto* setter = Setter<StepLayoutSetter>();
        // With sizes 1, 1 and 0 and a gap of 0.5, the first centre is 0.5, the cursor goes to 1.5,
        // the second centre is 2 and the cursor goes to 3, where the bare item sits. Negative
        // mirrors it.
        setter->step = 0.5f;
        setter->stepDirection = c.way;
        Block* first = Add(1);
        Block* second = Add(1);
        Block* plain = Add(0);  // a bare item: at the cursor, followed by the gap only
        setter->AutoLayout();
        EXPECT_EQ(At(first), engine::Vector3(0, c.first, 0));
        EXPECT_EQ(At(second), engine::Vector3(0, c.second, 0));
        EXPECT_EQ(At(plain), engine::Vector3(0, c.plain, 0));
        // Setter overwrites root, so the row goes before the next case; the null keeps TearDown
        // off it.
        engine::Object::DestroyImmediate(root);
        root = nullptr;
    }
}

TEST_F(LayoutSetterTest, ASpriteItemMeasuresItsDrawnSizeTimesItsScale) {
    auto* setter = Setter<StepLayoutSetter>();
    setter->direction = StepLayoutSetter::Direction::Horizontal;
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    icon->transform()->SetParent(root->transform());
    icon->transform()->SetLocalScale(engine::Vector3(2, 3, 1));
    icon->SetActive(false);
    auto* sprite = icon->AddComponent<engine::SpriteRenderer>();
    // Sliced mode makes the set size count as the drawn one: 1.5 x 2 = 3 wide and 1 x 3 = 3 high,
    // so the centre lands at half the width, 1.5.
    sprite->drawMode = engine::SpriteDrawMode::Sliced;
    sprite->SetSize(engine::Vector2(1.5f, 1));
    auto* item = icon->AddComponent<SpriteRendererLayoutItem>();
    icon->SetActive(true);
    EXPECT_EQ(item->size, engine::Vector2(3, 3));
    setter->AutoLayout();
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(1.5f, 0, 0));
}

// A label item measures the text its label renders: the label it names, else its own object's,
// and nothing without one.
TEST_F(LayoutSetterTest, ALabelItemMeasuresItsRenderedText) {
    auto* setter = Setter<StepLayoutSetter>();
    setter->direction = StepLayoutSetter::Direction::Horizontal;
    engine::GameObject* caption = engine::GameObject::Create("Caption");
    caption->transform()->SetParent(root->transform());
    caption->SetActive(false);
    auto* text = caption->AddComponent<engine::Text>();
    text->SetText("Free coins");
    auto* item = caption->AddComponent<TMPLayoutItem>();
    caption->SetActive(true);
    EXPECT_EQ(item->tmp.Get(), text) << "the item finds its own object's label";
    // A width of 0 would let the comparisons below pass without measuring anything.
    ASSERT_GT(text->preferredWidth(), 0);
    EXPECT_EQ(item->GetWidth(), text->preferredWidth());
    EXPECT_EQ(item->GetHeight(), text->preferredHeight());
    setter->AutoLayout();
    EXPECT_EQ(caption->transform()->localPosition(), engine::Vector3(text->preferredWidth() / 2, 0, 0));

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->transform()->SetParent(root->transform());
    auto* empty = bare->AddComponent<TMPLayoutItem>();
    EXPECT_EQ(empty->GetWidth(), 0);
    EXPECT_EQ(empty->GetHeight(), 0);
}

}  // namespace
