#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Canvas* EnabledCanvasOn(const GameObject* object) {
    for (Canvas* canvas : object->GetComponents<Canvas>())
        if (canvas->enabled()) return canvas;
    return nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }
void Canvas::SetSortingLayerName(const std::string& name) { sortingLayerID_ = SortingLayer::NameToID(name); }

bool Canvas::isRootCanvas() const {
    if (!transform()) return true;
    for (Transform* at = transform()->parent(); at; at = at->parent())
        if (EnabledCanvasOn(at->gameObject())) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    if (!transform()) return root;
    for (Transform* at = transform()->parent(); at; at = at->parent())
        if (Canvas* canvas = EnabledCanvasOn(at->gameObject())) root = canvas;
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* at = this;
    while (!at->overrideSorting_ && !at->isRootCanvas()) {
        const Canvas* next = nullptr;
        for (Transform* up = at->transform()->parent(); up && !next; up = up->parent()) next = EnabledCanvasOn(up->gameObject());
        if (!next) break;
        at = next;
    }
    return at;
}

int32_t Canvas::sortingLayerValue() const { return SortingLayer::GetLayerValueFromID(sortingCanvas()->sortingLayerID_); }

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (renderMode_ != RenderMode::WorldSpace) {
        if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            return scaler->ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                              Screen::dpi());
    }
    return scaleFactor_;
}

float Canvas::referencePixelsPerUnit() const {
    if (const auto* scaler = rootCanvas()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->referencePixelsPerUnit();
    return 100;
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    const float scale = scaleFactor() > 0 ? scaleFactor() : 1.0f;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({width / scale, height / scale});
    rt->SetLocalScale({scale, scale, scale});
    rt->SetLocalEulerAngles({});
    rt->SetPosition({width / 2, height / 2, 0});
}

void Canvas::LateUpdate() {
    // The first root canvas runs the pass for all of them.
    if (!isRootCanvas()) return;
    const std::vector<Canvas*> roots = RootCanvases();
    if (!roots.empty() && roots.front() == this) CanvasUpdateRegistry::PerformUpdate();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    return roots;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

}  // namespace engine

ENGINE_ENUM(engine::RenderMode, "engine.RenderMode", {{0, "ScreenSpaceOverlay"}, {1, "ScreenSpaceCamera"}, {2, "WorldSpace"}});

ENGINE_TYPE(engine::Canvas, "engine.Canvas") {
    using C = engine::Canvas;
    type.Base<engine::UIBehaviour>()
        .Property("renderMode", &C::renderMode, &C::SetRenderMode)
        .Property("sortingOrder", &C::sortingOrder, &C::SetSortingOrder)
        .Property("overrideSorting", &C::overrideSorting, &C::SetOverrideSorting)
        .Property("sortingLayerID", &C::sortingLayerID, &C::SetSortingLayerID)
        .Property("planeDistance", &C::planeDistance, &C::SetPlaneDistance)
        .Property("pixelPerfect", &C::pixelPerfect, &C::SetPixelPerfect);
}
