#pragma once

#include "engine/runtime/Vector.h"

#include <optional>

namespace engine {

class Camera;
class Component;
class RectTransform;

// Screen points and rectangles. Without a camera (screen-space canvases) a screen point is a world
// point; with one, it goes through the camera.
struct RectTransformUtility {
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera = nullptr);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The camera through which a component's root canvas is seen: null for screen-space canvases.
    static Camera* EventCameraFor(const Component& component);
};

}  // namespace engine
