#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Color = 2, Depth = 3, Nothing = 4 };

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera held as its projection settings. It looks from its position along +z (rotation is not
// applied). Screen points are in pixels from the bottom-left of the screen, z being the distance
// from the camera in world units; viewport points run 0 to 1 over the camera's rect.
class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (then scene order).
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

    // Width over height: of the pixel rect unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    // rect in pixels of the current screen.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int32_t pixelWidth() const { return static_cast<int32_t>(pixelRect().width); }
    int32_t pixelHeight() const { return static_cast<int32_t>(pixelRect().height); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Renders one image of the camera's pixel size and passes it through the enabled image
    // effects on the camera's object, in their order; returns what would be shown. Nothing is
    // drawn here, so only a presenter or a test asks for images.
    std::shared_ptr<RenderTexture> Render();

    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // normalised viewport rect
    float depth = 0;
    int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    engine::Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};

private:
    // Half the visible height and width at `distance` in front of the camera.
    Vector2 HalfExtents(float distance) const;
    Vector3 Position() const;

    std::optional<float> aspect_;
};

}  // namespace engine
