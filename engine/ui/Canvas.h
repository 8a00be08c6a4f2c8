#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its rectangle is
// the screen size divided by the scale factor, scaled back up, centred on the screen, so that UI
// world positions are screen pixels. A nested canvas draws with its parent unless it overrides the
// sorting. Once a frame (the first LateUpdate of a root canvas, or ForceUpdateCanvases) the UI
// update pass runs (CanvasUpdateRegistry): layouts below every root canvas, then registered
// elements.
class Canvas : public UIBehaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int32_t sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int32_t id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float value) { planeDistance_ = value; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // From the CanvasScaler on the same object when it has one.
    float scaleFactor() const;
    void SetScaleFactor(float value) { scaleFactor_ = value; }
    float referencePixelsPerUnit() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    // Sorting layer value, then order: what decides which canvas is drawn on top.
    int32_t sortingLayerValue() const;

    // Fits root canvases to the screen and rebuilds every layout below them.
    static void ForceUpdateCanvases();
    // Root canvases that are active and enabled, in hierarchy order.
    static std::vector<Canvas*> RootCanvases();
    // Every enabled canvas, nested ones included, in the order they were enabled (main thread).
    static const std::vector<Canvas*>& EnabledCanvases();
    // The root canvases among them, without walking the scene: for the per-frame pass, where the
    // order between separate trees does not matter.
    template <class F>
    static void ForEachEnabledRoot(F&& f) {
        const std::vector<Canvas*>& enabled = EnabledCanvases();
        for (size_t i = 0; i < enabled.size(); ++i)
            if (Canvas* canvas = enabled[i]; canvas->isActiveAndEnabled() && canvas->isRootCanvas()) f(*canvas);
    }

    // Fits this root canvas's rectangle to the screen (no-op for world space and nested canvases).
    void UpdateRootRect();

protected:
    void Awake() override { UpdateRootRect(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int32_t sortingLayerID_ = 0;
    float planeDistance_ = 100;
    bool pixelPerfect_ = false;
    float scaleFactor_ = 1;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
