/*
 * Holds the settings and the two routines that row and column groups share. A derived group picks
 * its direction through isVertical and calls CalcAlongAxis, then SetChildrenAlongAxis, for an
 * axis. The setters just store their value, so a change shows up at the next layout pass.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// A row or a column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value) { spacing_ = value; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { childForceExpandWidth_ = value; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { childForceExpandHeight_ = value; }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { childControlWidth_ = value; }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { childControlHeight_ = value; }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool value) { reverseArrangement_ = value; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // The copy takes arranged_ along, but those pointers are overwritten before they are read in
    // the next placing pass.
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

    // Axis 0 is width and axis 1 is height; isVertical is true for a column.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    std::vector<RectTransform*> arranged_;  // the children in arrangement order, for one pass

    float spacing_ = 0;
    // With these defaults children are resized and stretched to share the group's whole space.
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;
};

}  // namespace engine
