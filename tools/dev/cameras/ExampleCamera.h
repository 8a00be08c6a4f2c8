#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/CameraShake.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector.h"

#include <cstdint>

// A camera for inspecting a scene with the mouse: the left button orbits its target, the middle
// button pans it, the wheel (or the middle button with left Alt and Control) zooms, all smoothed.
// A strip at the screen's left edge is left to the scene's own controls.
class ExampleCamera : public engine::Behaviour {
public:
    static constexpr float kIgnoredStrip = 120;
    // The platform's pointer axis per pixel the pointer moved.
    static constexpr float kAxisPerPixel = 0.1f;

    engine::Ref<engine::Transform> target;
    engine::Vector3 targetOffset;
    float distance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    int32_t yMinLimit = -80;
    int32_t yMaxLimit = 80;
    int32_t zoomRate = 40;
    float panSpeed = 0.3f;
    float zoomDampening = 5;
    float xDeg = 0, yDeg = 0;
    float currentDistance = 0, desiredDistance = 0;
    engine::Quaternion currentRotation, desiredRotation, rotation;
    engine::Vector3 position;
    engine::Ref<engine::CameraShake> m_camShake;

    static float ClampAngle(float angle, float min, float max);

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Init();
    engine::Vector3 lastPointer_;
    bool pointerKnown_ = false;
};
