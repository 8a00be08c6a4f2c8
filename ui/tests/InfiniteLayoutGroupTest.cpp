#include "ui/widgets/InfiniteLayoutGroup.h"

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
        content->gameObject()->SetActive(false);
        auto* grid = content->gameObject()->AddComponent<InfiniteLayoutGroup>();
        cell = GameObject::CreateTemplate("Cell");
        cell->AddComponent<RectTransform>();
        grid->ChildPerfab = cell;
        grid->SetConstraint(InfiniteLayoutGroup::ConstraintEnum::FixedColumnCount);
        grid->SetChildSize({100, 50});
        grid->SetChildCount(count);
        grid->OnChildIndexChanged.AddListener(
            Delegate<void(int32_t, GameObject*)>([this](int32_t index, GameObject*) { announced.insert(index); }));
        content->gameObject()->SetActive(true);
        return grid;
    }
    void TearDown() override {
        if (cell) Object::DestroyImmediate(cell);
        UiFixture::TearDown();
    }
    GameObject* cell = nullptr;
    std::set<int32_t> announced;
};

TEST_F(InfiniteLayoutGroupTest, OnlyTheVisibleCellsGetChildren) {
    InfiniteLayoutGroup* grid = Build(100);
    grid->SetLayoutVertical();
    Engine::RunFrames(2);
    // Four cells fill the view; the fifth reaches into the fifth of a cell kept as a margin.
    EXPECT_EQ(announced, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(grid->transform()->childCount(), 5);
}

TEST_F(InfiniteLayoutGroupTest, IndicesFollowTheStartCorner) {
    InfiniteLayoutGroup* grid = Build(6);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(InfiniteLayoutGroup::Corner::UpperRight);
    EXPECT_EQ(grid->GetChildIndex(0, 0, 3, 2), 2);
    EXPECT_EQ(grid->GetChildIndex(2, 1, 3, 2), 3);
    grid->SetStartAxis(InfiniteLayoutGroup::Axis::Vertical);
    grid->SetStartCorner(InfiniteLayoutGroup::Corner::LowerLeft);
    EXPECT_EQ(grid->GetChildIndex(0, 0, 3, 2), 1);
}

TEST_F(InfiniteLayoutGroupTest, NoItemsParkEveryChild) {
    InfiniteLayoutGroup* grid = Build(0);
    grid->SetLayoutVertical();
    Engine::RunFrames(2);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(grid->transform()->childCount(), 0);
}

}  // namespace
