/*
 * Measures and places children in a single row or column, one axis at a time. Along the line,
 * sizes and spacing add up; across it, the largest child decides. CalcAlongAxis stores minimum,
 * preferred and flexible totals for an axis, and SetChildrenAlongAxis reads them back to share out
 * the actual size, so the first must have run for an axis before the second. Both get their
 * per-child figures from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The minimum is tested first, so a maximum below the minimum wins for values above the minimum:
// layouts authored against this order keep their sizes.
float ClampMinimumFirst(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so its slot never shrinks below it.
    if (!controlSize) {
        min = Get(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot then grows while they keep their size and
    // are aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the axis runs across the line: height in a row (false, axis 1) or width in a
    // column (true, axis 0).
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren_) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // The totals start at the padding, so an empty group still asks for its padding.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds one spacing per child, one too many: three children of 50 with spacing 10
    // reach 180 and drop to 170. An empty group added none, so nothing may be taken off.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred at or above minimum, which the interpolation when placing depends on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = ownSize(axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // Reused every pass, so a laid-out frame costs no allocation.
    std::vector<RectTransform*>& children = arranged_;
    // Works on a copy, so reversing leaves rectChildren_ in its own order for later passes.
    children.assign(rectChildren_.begin(), rectChildren_.end());
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With size 200, padding 20, minimum 50 and preferred 100, a child gets 100, or the
            // full inner 180 if it is flexible. A minimum of 250 wins over both and the child
            // overflows.
            const float required = ClampMinimumFirst(innerSize, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is shifted within the slot: slot 180, child 100 and
                // alignment 0.5 give an offset of 40.
                const float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0;
    // Space beyond the preferred total. Zero or less leaves the line starting at the leading
    // padding with no flexible growth.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // If no child can grow, the whole line is aligned as one block; the stored total includes
        // padding, which is taken off for GetStartOffset. Otherwise the surplus is divided by
        // flexible weight: 100 spare over a total of 2 gives 50 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far children sit between minimum and preferred. With totals 100 and 200 and a size of
    // 150 this is 0.5, so a child of 20 to 60 gets 40. Below the total minimum it is 0 and the
    // line overflows. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child in a wide
        // slot does not pull its neighbours closer.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass comes before the children are measured, and this is the first of the layout
    // passes, so the vertical one has no such call.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Width runs across a column, so the widest child decides it.
    CalcAlongAxis(0, true);
}

}  // namespace engine

// Reflected writes use the same setters as code does.
ENGINE_TYPE(engine::HorizontalOrVerticalLayoutGroup, "engine.HorizontalOrVerticalLayoutGroup") {
    using L = engine::HorizontalOrVerticalLayoutGroup;
    type.Base<engine::LayoutGroup>()
        .Property("spacing", &L::spacing, &L::SetSpacing)
        .Property("childForceExpandWidth", &L::childForceExpandWidth, &L::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &L::childForceExpandHeight, &L::SetChildForceExpandHeight)
        .Property("childControlWidth", &L::childControlWidth, &L::SetChildControlWidth)
        .Property("childControlHeight", &L::childControlHeight, &L::SetChildControlHeight)
        .Property("reverseArrangement", &L::reverseArrangement, &L::SetReverseArrangement);
}
// Adds no properties: the row and column types differ in the isVertical they pass, not in their
// data.
ENGINE_TYPE(engine::HorizontalLayoutGroup, "engine.HorizontalLayoutGroup") {
    type.Base<engine::HorizontalOrVerticalLayoutGroup>();
}
ENGINE_TYPE(engine::VerticalLayoutGroup, "engine.VerticalLayoutGroup") {
    type.Base<engine::HorizontalOrVerticalLayoutGroup>();
}
