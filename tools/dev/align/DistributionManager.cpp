/*
 * Lays out a selection's positions, angles or scales by reading the extremes first and writing the
 * transforms afterwards. The three axis-based entry points turn away unusable input, work out a
 * minimum and maximum that take in the active transform, and hand Distribute a reader and a writer
 * for their property. The order comes from position, whichever property is spread. The grid method
 * stays off that path and snaps each object by itself, so it needs no sorting.
 */
#include "tools/dev/align/DistributionManager.h"

#include "engine/object/Transform.h"
#include "tools/dev/align/AlignManager.h"
#include "ui/widgets/LayoutGroup_Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using engine::Transform;
using engine::Vector3;

float Component(Vector3 v, DistributionManager::SortAxis axis) {
    switch (axis) {
        case DistributionManager::SortAxis::Y: return v.y;
        case DistributionManager::SortAxis::Z: return v.z;
        case DistributionManager::SortAxis::None:
        case DistributionManager::SortAxis::X: break;
    }
    return v.x;
}

int32_t RoundedDifference(float left, float right) {
    const double difference = std::nearbyint(static_cast<double>(left) - static_cast<double>(right));
    if (std::isnan(difference)) return 0;
    // Out of the integer range the conversion would be undefined.
    return static_cast<int32_t>(std::clamp(difference, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Walks the selection in position order, setting the selected components from min in equal steps.
void Distribute(const DistributionManager::List& list, DistributionManager::SortAxis sortBy, Vector3 axis, Vector3 min,
                Vector3 max, const std::function<Vector3(const Transform&)>& read,
                const std::function<void(Transform&, Vector3)>& write) {
    // One step fewer than there are objects, so that both ends are filled: three objects from 0 to
    // 10 get a step of 5 and land on 0, 5 and 10. A single object has no steps; the test below
    // avoids dividing by zero and leaves it on the minimum.
    const float steps = static_cast<float>(list.size()) - 1;
    const Vector3 step =
        steps > 0 ? Vector3{(max.x - min.x) / steps, (max.y - min.y) / steps, (max.z - min.z) / steps} : Vector3();
    const std::array<bool, 3> selected = AlignManager::SelectedComponents(axis);
    Vector3 offset;
    // The sorted list is a finished copy before the first write, so moving objects here cannot
    // change the order of the walk.
    for (Transform* transform : DistributionManager::SortedByPosition(list, sortBy)) {
        write(*transform, AlignManager::Apply(read(*transform), min + offset, selected));
        offset = offset + step;
    }
}

Vector3 Extreme(Vector3 a, Vector3 b, bool highest) {
    auto pick = [highest](float x, float y) { return highest ? std::max(x, y) : std::min(x, y); };
    return {pick(a.x, b.x), pick(a.y, b.y), pick(a.z, b.z)};
}

// One null entry turns away the whole selection, because the sorting and the loops that follow
// dereference entries without a check.
bool Usable(const Transform* active, const DistributionManager::List& list) {
    return active && !list.empty() && std::find(list.begin(), list.end(), nullptr) == list.end();
}

}  // namespace

int32_t DistributionManager::ByVector3PositionX(const Transform* leftMost, const Transform* rightMost) {
    return RoundedDifference(leftMost->position().x, rightMost->position().x);
}

int32_t DistributionManager::ByVector3PositionY(const Transform* leftMost, const Transform* rightMost) {
    return RoundedDifference(leftMost->position().y, rightMost->position().y);
}

int32_t DistributionManager::ByVector3PositionZ(const Transform* leftMost, const Transform* rightMost) {
    return RoundedDifference(leftMost->position().z, rightMost->position().z);
}

DistributionManager::List DistributionManager::SortedByPosition(const List& transformList, SortAxis sortBy) {
    List sorted = transformList;
    std::stable_sort(sorted.begin(), sorted.end(), [sortBy](const Transform* a, const Transform* b) {
        const float left = Component(a->position(), sortBy);
        const float right = Component(b->position(), sortBy);
        // With a plain less-than, a NaN would tie with both 1 and 2 although 1 is below 2, and
        // std::stable_sort is undefined for such an order. Here NaNs tie with each other and
        // follow the numbers.
        if (std::isnan(left)) return false;
        return std::isnan(right) || left < right;
    });
    return sorted;
}

void DistributionManager::DistributePosition(Transform* active, const List& list, SortAxis sortBy, Vector3 axis) {
    if (!Usable(active, list)) return;
    Distribute(list, sortBy, axis, BasicExtents::GetMinMarkPosition(active->position(), list),
               BasicExtents::GetMaxMarkPosition(active->position(), list), &Transform::position,
               [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

void DistributionManager::DistributeRotation(Transform* active, const List& list, SortAxis sortBy, Vector3 axis) {
    if (!Usable(active, list)) return;
    // The active transform widens the range even when it is not in the list: with list angles of 0
    // to 45 and an active angle of 90 the spread is 0 to 90. Angles are plain numbers here, so 10
    // and 350 lie 340 apart and do not meet across zero.
    Distribute(list, sortBy, axis, Extreme(active->eulerAngles(), BasicExtents::GetMinMarkRotation(list), false),
               Extreme(active->eulerAngles(), BasicExtents::GetMaxMarkRotation(list), true), &Transform::eulerAngles,
               [](Transform& t, Vector3 v) { t.SetEulerAngles(v); });
}

void DistributionManager::DistributeScale(Transform* active, const List& list, SortAxis sortBy, Vector3 axis) {
    if (!Usable(active, list)) return;
    Distribute(list, sortBy, axis, Extreme(active->localScale(), BasicExtents::GetMinMarkScale(list), false),
               Extreme(active->localScale(), BasicExtents::GetMaxMarkScale(list), true), &Transform::localScale,
               [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

void DistributionManager::DistributePosition(const List& list) {
    // Checked before the call below, since front() on an empty list is undefined.
    if (list.empty()) return;
    DistributePosition(list.front(), list, SortAxis::None, {1, 0, 0});
}

void DistributionManager::DistributePositionInGrid(Transform* active, const List& list, Vector3 gridSize) {
    if (!Usable(active, list)) return;
    // Both marks are taken before the loop, which moves the very objects they were measured from.
    const Vector3 min = BasicExtents::GetMinMarkPosition(active->position(), list);
    const Vector3 max = BasicExtents::GetMaxMarkPosition(active->position(), list);
    auto snap = [](float value, float low, float high, float cells) {
        // Written as a negation so that NaN, like zero or a negative count, leaves the axis as it
        // is.
        if (!(cells > 0)) return value;
        const float cell = cells > 1 ? (high - low) / (cells - 1) : 0.0f;
        // A cell of no size puts every object on the minimum.
        if (cell == 0) return low;
        // Rounds to the nearest grid point counted from the minimum: from 0 to 10 with 3 points
        // the cell is 5, and 7 goes to 5. Several objects may share a point.
        return low + std::nearbyint((value - low) / cell) * cell;
    };
    for (Transform* transform : list) {
        const Vector3 p = transform->position();
        transform->SetPosition({snap(p.x, min.x, max.x, gridSize.x), snap(p.y, min.y, max.y, gridSize.y),
                                snap(p.z, min.z, max.z, gridSize.z)});
    }
}
