/*
 * Converts between screen points, world points and a rectangle's local space, and finds the camera
 * that such conversions need for a component. The containment test builds on the local conversion.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vector3 ScreenToWorld(const Camera* camera, Vector2 screen, float z) {
    if (!camera) return {screen.x, screen.y, z};
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The z from the camera is replaced by the rectangle's, since a difference in depth would
    // carry over into the local x and y of a tilted rectangle.
    world.z = z;
    return world;
}

}  // namespace

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const Vector3 local = rect.InverseTransformPoint(ScreenToWorld(camera, screenPoint, rect.position().z));
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.rect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

Camera* RectTransformUtility::EventCameraFor(const Component& component) {
    // The nearest enabled canvas decides, through its root; disabled ones are passed over and the
    // climb goes on. A world-space root without its own camera falls back to the main one, and
    // finding no canvas gives null.
    for (const Transform* at = component.transform(); at; at = at->parent()) {
        for (Canvas* canvas : at->gameObject()->GetComponents<Canvas>()) {
            if (!canvas->enabled()) continue;
            const Canvas* root = canvas->rootCanvas();
            if (root->renderMode() != RenderMode::WorldSpace) return nullptr;
            return root->worldCamera() ? root->worldCamera() : Camera::main();
        }
    }
    return nullptr;
}

}  // namespace engine
