#pragma once

#include "engine/render/Camera.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector.h"

namespace engine {
class Transform;
}

// What a camera sees with its whole pose: the engine's projection reads only the camera's
// position, so a camera the demos turn would aim and capture as if it looked along +z.
class CameraView {
public:
    // A transform's world turn, all three angles.
    static engine::Quaternion Turn(const engine::Transform& transform);
    // Pixels from the screen's bottom left; z is the depth along the camera's view.
    static engine::Vector3 WorldToScreenPoint(const engine::Camera& camera, const engine::Vector3& world);
    static engine::Ray ScreenPointToRay(const engine::Camera& camera, const engine::Vector3& screen);
};
