#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tests/EngineTestSupport.h"
#include "tools/dev/align/AlignManager.h"
#include "tools/dev/align/DistributionManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Transform;
using engine::Vector3;

class AlignDistributeTest : public enginetest::EngineFixture {
protected:
    Transform* At(Vector3 position, Vector3 colliderSize = {}) {
        engine::GameObject* object = engine::GameObject::Create("Item" + std::to_string(++made_));
        object->transform()->SetPosition(position);
        if (colliderSize != Vector3()) object->AddComponent<engine::Collider>()->size = colliderSize;
        return object->transform();
    }
    static std::vector<float> Xs(const std::vector<Transform*>& list) {
        std::vector<float> xs;
        for (const Transform* t : list) xs.push_back(t->position().x);
        return xs;
    }
    int made_ = 0;
};

TEST_F(AlignDistributeTest, AlignPositionMovesOnlyTheSelectedComponentsOntoTheMark) {
    struct Case {
        Vector3 axis;
        AlignManager::Landmark landmark;
        ExtentsGetter::BoundType bounds;
        Vector3 first, second;  // where the two boxes (2 x 2 x 2 and 4 x 4 x 4) end
    };
    const Case cases[] = {
        // Low faces on the lowest face of the selection; x and z stay.
        {{0, 1, 0}, AlignManager::Landmark::minimum, ExtentsGetter::BoundType::Collider, {0, -1, 0}, {5, 0, 1}},
        // The mark from pivots alone, each box still set off by its own extents.
        {{1, 1, 1}, AlignManager::Landmark::maximum, ExtentsGetter::BoundType::None, {9, 2, 9}, {8, 1, 8}},
        // The reference's own position.
        {{1, 0, 0}, AlignManager::Landmark::mean, ExtentsGetter::BoundType::Renderer, {10, 0, 0}, {10, 3, 1}},
        // (1, 1, 0) selects nothing.
        {{1, 1, 0}, AlignManager::Landmark::minimum, ExtentsGetter::BoundType::Collider, {0, 0, 0}, {5, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.landmark));
        Transform* reference = At({10, -2, 10});  // counts in the extremes, though not in the list
        const std::vector<Transform*> list{At({0, 0, 0}, {2, 2, 2}), At({5, 3, 1}, {4, 4, 4})};
        AlignManager::AlignPosition(reference, list, c.axis, c.landmark, c.bounds);
        EXPECT_EQ(list[0]->position(), c.first);
        EXPECT_EQ(list[1]->position(), c.second);
    }
}

TEST_F(AlignDistributeTest, SwitchPassesEachValueOnByOnePlace) {
    const std::vector<Transform*> list{At({1, 0, 0}), At({2, 0, 0}), At({3, 0, 0})};
    AlignManager::SwitchPosition(list);
    EXPECT_EQ(Xs(list), (std::vector<float>{2, 3, 1}));
    AlignManager::SwitchPosition({list[0]});  // fewer than two: nothing moves
    EXPECT_EQ(list[0]->position().x, 2);
}

TEST_F(AlignDistributeTest, DistributeSpreadsInPositionOrderAndTheGridSnaps) {
    const std::vector<Transform*> list{At({0, 1, 0}), At({1, 1, 0}), At({7, 1, 0}), At({3, 1, 0})};
    DistributionManager::DistributePosition(list[0], list, DistributionManager::SortAxis::None, {1, 0, 0});
    EXPECT_EQ(Xs(list), (std::vector<float>{0, 7.0f / 3, 7, 14.0f / 3}));
    EXPECT_EQ(list[2]->position().y, 1);

    const std::vector<Transform*> grid{At({0, 2, 2}), At({2.4f, 2, 2}), At({2.6f, 2, 2}), At({10, 7, 3})};
    DistributionManager::DistributePositionInGrid(grid[0], grid, {3, 0, 0});
    EXPECT_EQ(Xs(grid), (std::vector<float>{0, 0, 5, 10}));
    EXPECT_EQ(grid[3]->position().y, 7);
    // A grid of one cell on an axis puts everything on its minimum.
    DistributionManager::DistributePositionInGrid(grid[0], grid, {1, 0, 0});
    EXPECT_EQ(Xs(grid), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(AlignDistributeTest, TheSortIsStrictAndNoDifferenceLeavesTheIntegerRange) {
    const float huge = 3e38f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Positions under half a unit apart compare equal by the rounded difference, yet the sort is
    // a strict order: equals keep their places, a position that is no number goes last.
    const std::vector<Transform*> list{At({0.4f, 0, 0}),  At({nan, 0, 0}),  At({0.2f, 0, 0}),
                                       At({-huge, 0, 0}), At({0.6f, 0, 0}), At({huge, 0, 0})};
    const std::vector<Transform*> sorted =
        DistributionManager::SortedByPosition(list, DistributionManager::SortAxis::X);
    EXPECT_EQ(sorted, (std::vector<Transform*>{list[3], list[2], list[0], list[4], list[5], list[1]}));
    EXPECT_EQ(DistributionManager::ByVector3PositionX(list[0], list[2]), 0);
    EXPECT_EQ(DistributionManager::ByVector3PositionX(list[5], list[3]), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(DistributionManager::ByVector3PositionX(list[3], list[5]), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(DistributionManager::ByVector3PositionX(list[1], list[0]), 0);
    EXPECT_EQ(DistributionManager::ByVector3PositionX(list[4], list[0]), 0);  // 0.2 rounds to 0
    // An empty selection does nothing.
    DistributionManager::DistributePosition({});
}

}  // namespace
