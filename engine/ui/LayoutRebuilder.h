#pragma once

namespace engine {

class RectTransform;

// The layout pass: sizes are gathered bottom-up (CalculateLayoutInput*), then rectangles are set
// top-down (SetLayout*), the horizontal axis before the vertical. Root canvases run it over their
// trees once a frame; these run it at once.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // The next frame's pass picks the change up; kept for callers that mark rather than rebuild.
    static void MarkLayoutForRebuild(RectTransform* rect) { (void)rect; }
    // The pass over `root` and everything below it.
    static void RebuildBelow(RectTransform* root);
};

// What the layout elements on a rectangle's object offer: the highest layoutPriority wins, and
// among equals the largest value; negative values mean "no opinion".
struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
