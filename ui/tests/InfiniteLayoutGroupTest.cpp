/*
 * Checks a grid that makes child objects just for the cells in view and announces the index each
 * one shows. The fixture builds the grid inside a scroll view while its object is off, then
 * switches it on fully configured. Tests on the visible cells trigger a layout, run frames and
 * compare the gathered indices; the others read fields from a template or call the index
 * calculation directly.
 */
#include "ui/widgets/InfiniteLayoutGroup.h"

#include "engine/assets/SceneFile.h"
#include "engine/tests/UiTestSupport.h"

#include <set>
#include <vector>

using namespace engine;

namespace {

// One column of 50-high cells in a 200-high view.
class InfiniteLayoutGroupTest : public enginetest::UiFixture {
protected:
    InfiniteLayoutGroup* Build(int32_t count) {
        RectTransform* view = Place("View", root(), {0, 0}, {100, 200});
        view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = Place("Grid", view, {0, 0}, {100, 200});
        // Kept off until the template cell, column count, cell size and item count are set, so the
        // grid first wakes with its full setup.
        content->gameObject()->SetActive(false);
        auto* grid = content->gameObject()->AddComponent<InfiniteLayoutGroup>();
        cell = GameObject::CreateTemplate("Cell");
        cell->AddComponent<RectTransform>();
        grid->ChildPerfab = cell;
        grid->SetConstraint(InfiniteLayoutGroup::ConstraintEnum::FixedColumnCount);
        grid->SetChildSize({100, 50});
        grid->SetChildCount(count);
        // Added before the grid is switched on, so that no early announcement is missed. The set
        // ignores repeats of an index.
        grid->OnChildIndexChanged.AddListener(
            Delegate<void(int32_t, GameObject*)>([this](int32_t index, GameObject*) { announced.insert(index); }));
        content->gameObject()->SetActive(true);
        return grid;
    }
    void TearDown() override {
        // Stays null in a test that does not call Build.
        if (cell) Object::DestroyImmediate(cell);
        UiFixture::TearDown();
    }
    GameObject* cell = nullptr;
    std::set<int32_t> announced;
};

// A template sets the whole grid: its cells, their count, and which corner and axis index them.
TEST_F(InfiniteLayoutGroupTest, ATemplateSetsTheGridsShapeAndIndexing) {
    // Enum fields are given by name and sizes as number pairs. The underscored fields come back
    // through the getters, the other two are public.
    const std::shared_ptr<GameObject> grid = PrefabFile::Load(R"({"root": {"name": "Grid", "components": [
        {"type": "engine.RectTransform"},
        {"type": "InfiniteLayoutGroup", "fields": {"_childSize": [40, 20], "_childCount": 7, "_spacing": [2, 3],
          "_constraint": "FixedColumnCount", "_constraintCount": 3, "_startCorner": "LowerRight",
          "_startAxis": "Vertical", "MinSizeAsParent": true, "ShowAfterUpdateData": false}}]}})",
                                                              "grid.prefab.json");
    const InfiniteLayoutGroup* layout = grid->GetComponent<InfiniteLayoutGroup>();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->ChildSize(), Vector2(40, 20));
    EXPECT_EQ(layout->ChildCount(), 7);
    EXPECT_EQ(layout->Spacing(), Vector2(2, 3));
    EXPECT_EQ(layout->Constraint(), InfiniteLayoutGroup::ConstraintEnum::FixedColumnCount);
    EXPECT_EQ(layout->ConstraintCount(), 3);
    EXPECT_EQ(layout->StartCorner(), InfiniteLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(layout->StartAxis(), InfiniteLayoutGroup::Axis::Vertical);
    EXPECT_TRUE(layout->MinSizeAsParent);
    EXPECT_FALSE(layout->ShowAfterUpdateData);
}

TEST_F(InfiniteLayoutGroupTest, OnlyTheVisibleCellsGetChildren) {
    InfiniteLayoutGroup* grid = Build(100);
    grid->SetLayoutVertical();
    Engine::RunFrames(2);
    // Four cells fill the view; the fifth reaches into the fifth of a cell kept as a margin.
    EXPECT_EQ(announced, (std::set<int32_t>{0, 1, 2, 3, 4}));
    // Children are made per visible cell, not per item: five objects serve 100 items.
    EXPECT_EQ(grid->transform()->childCount(), 5);
}

TEST_F(InfiniteLayoutGroupTest, IndicesFollowTheStartCorner) {
    InfiniteLayoutGroup* grid = Build(6);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(InfiniteLayoutGroup::Corner::UpperRight);
    // Three columns, two rows, filled row by row from the right. Cell (0, 0) counts as column 3 -
    // 1 - 0 = 2 of row 0, index 2; cell (2, 1) is column 0 of row 1, index 1 * 3 + 0 = 3.
    EXPECT_EQ(grid->GetChildIndex(0, 0, 3, 2), 2);
    EXPECT_EQ(grid->GetChildIndex(2, 1, 3, 2), 3);
    grid->SetStartAxis(InfiniteLayoutGroup::Axis::Vertical);
    grid->SetStartCorner(InfiniteLayoutGroup::Corner::LowerLeft);
    // Filled column by column from the bottom: the top row of two counts as row 1, so column 0
    // gives 0 * 2 + 1 = 1.
    EXPECT_EQ(grid->GetChildIndex(0, 0, 3, 2), 1);
}

TEST_F(InfiniteLayoutGroupTest, NoItemsParkEveryChild) {
    InfiniteLayoutGroup* grid = Build(0);
    grid->SetLayoutVertical();
    Engine::RunFrames(2);
    // The view has room for four cells, but with no items nothing is announced and no child is
    // made.
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(grid->transform()->childCount(), 0);
}

}  // namespace
