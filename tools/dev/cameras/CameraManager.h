#pragma once

#include <vector>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Turns or moves a selection relative to a camera.
class CameraManager {
public:
    using List = std::vector<engine::Transform*>;

    // Each faces the camera's position.
    static void OrientToCamera(const List& transformList, const engine::Camera& camera);
    // Each moves onto the camera's centre line at its own depth along it; one whose plane the line
    // does not meet stays.
    static void CenterInScreen(const List& transformList, const engine::Camera& camera);
};
