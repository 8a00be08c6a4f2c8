#pragma once

#include <vector>

namespace engine {

class Transform;

enum class CanvasUpdate {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5
};

// Something rebuilt in the UI update pass, once for each registration.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual Transform* transform() const = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    // False once the element is gone or should be skipped (a destroyed component).
    virtual bool IsDestroyed() const { return false; }
};

// The UI update pass, once a frame in the LateUpdate of the first root canvas: every root canvas
// is fitted and its layouts rebuilt, then elements registered for a layout rebuild get Prelayout,
// Layout and PostLayout (parents before children) and LayoutComplete, then those registered for a
// graphic rebuild get PreRender and LatePreRender and GraphicUpdateComplete. Registrations made
// during the pass count for the next one.
class CanvasUpdateRegistry {
public:
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    // The pass now (the first root canvas runs it in its LateUpdate).
    static void PerformUpdate();
};

}  // namespace engine
