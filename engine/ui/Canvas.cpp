/*
 * Fits root canvases to the screen, finds the canvas that supplies a nested one's scale and
 * sorting, and triggers the UI update pass once a frame. Ancestors are looked up anew on each
 * query and only enabled canvases count, so disabling an outer canvas can turn an inner one into a
 * root. A shared list of enabled canvases, kept by OnEnable, OnDisable and OnDestroy, lets the
 * frame pass find the roots without a scene search.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/runtime/CachedCast.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Asked for every ancestor of every canvas each frame, so it looks without collecting.
Canvas* EnabledCanvasOn(const GameObject* object) {
    for (size_t i = 0; i < object->componentCount(); ++i)
        if (auto* canvas = CachedCast<Canvas>(object->GetComponentAt(i)); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

}  // namespace

// Refits at once. A switch to WorldSpace keeps the last fitted rectangle, because UpdateRootRect
// returns early in that mode.
void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }
void Canvas::SetSortingLayerName(const std::string& name) { sortingLayerID_ = SortingLayer::NameToID(name); }

// The search starts at the parent, so the canvas's own enabled state plays no part.
bool Canvas::isRootCanvas() const {
    if (!transform()) return true;
    for (Transform* at = transform()->parent(); at; at = at->parent())
        if (EnabledCanvasOn(at->gameObject())) return false;
    return true;
}

// Each enabled canvas found on the way up replaces the last, so the topmost wins: for C inside B
// inside A it returns A. The result is never null.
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
        // A canvas without a transform counts as root and has already ended the loop, so
        // transform() can be used here. The climb goes one canvas at a time so that an overriding
        // one in between is not passed over.
        for (Transform* up = at->transform()->parent(); up && !next; up = up->parent())
            next = EnabledCanvasOn(up->gameObject());
        if (!next) break;
        at = next;
    }
    return at;
}

int32_t Canvas::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromID(sortingCanvas()->sortingLayerID_);
}

float Canvas::scaleFactor() const {
    // This recurses once at most, since no enabled canvas lies above the one rootCanvas returns.
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (renderMode_ != RenderMode::WorldSpace) {
        // In screen space an enabled scaler takes precedence over the stored factor; in world
        // space the stored factor is used even when a scaler is present.
        if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            return scaler->ComputeScaleFactor(
                {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Screen::dpi());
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
    // A zero or negative factor is treated as 1, which keeps the divisions below valid. On a 1920
    // x 1080 screen with factor 2 the size is 960 x 540, the local scale 2 and the position (960,
    // 540).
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

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> enabled;
    return enabled;
}

// A reset frees every object without disabling it first.
[[maybe_unused]] const bool kCanvasModule = [] {
    // Without this the list would keep pointers to freed canvases, as OnDisable is not called for
    // them.
    Engine::AddModule({"Canvas", FramePhase::AfterUpdate, nullptr, [] { Enabled().clear(); }});
    return true;
}();
}  // namespace

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Enabled(); }

void Canvas::OnEnable() {
    std::vector<Canvas*>& enabled = Enabled();
    // A canvas listed twice would be visited twice by ForEachEnabledRoot.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::OnDestroy() { std::erase(Enabled(), this); }

void Canvas::LateUpdate() {
    // The first root canvas runs the pass for all of them.
    Canvas* first = nullptr;
    // The list is in enabling order, so the root enabled earliest is chosen. LateUpdate runs on
    // every canvas, and this choice keeps the pass to one per frame; with no root, first stays
    // null and nothing runs.
    ForEachEnabledRoot([&](Canvas& canvas) {
        if (!first) first = &canvas;
    });
    if (first == this) CanvasUpdateRegistry::PerformUpdate();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    return roots;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

}  // namespace engine

// The numbers must match the values of RenderMode.
ENGINE_ENUM(engine::RenderMode, "engine.RenderMode",
            {{0, "ScreenSpaceOverlay"}, {1, "ScreenSpaceCamera"}, {2, "WorldSpace"}});

ENGINE_TYPE(engine::Canvas, "engine.Canvas") {
    using C = engine::Canvas;
    // Setting renderMode by reflection goes through its setter, so it refits the rectangle too.
    type.Base<engine::UIBehaviour>()
        .Property("renderMode", &C::renderMode, &C::SetRenderMode)
        .Property("sortingOrder", &C::sortingOrder, &C::SetSortingOrder)
        .Property("overrideSorting", &C::overrideSorting, &C::SetOverrideSorting)
        .Property("sortingLayerID", &C::sortingLayerID, &C::SetSortingLayerID)
        .Property("planeDistance", &C::planeDistance, &C::SetPlaneDistance)
        .Property("pixelPerfect", &C::pixelPerfect, &C::SetPixelPerfect);
}
