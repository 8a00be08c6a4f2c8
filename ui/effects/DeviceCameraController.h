#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/WebCamTexture.h"
#include "engine/runtime/Vector.h"

#include <functional>
#include <memory>

// Shows the device camera's picture in the raw image of `WebCamTextureObj`, upright in both
// landscape orientations, once the player allowed the camera.
class DeviceCameraController : public engine::Behaviour {
public:
    enum class CameraMode { FACE_C = 0, DEFAULT_C = 1, NONE = 2 };

    std::shared_ptr<engine::WebCamTexture> cameraTexture;
    engine::Ref<engine::GameObject> WebCamTextureObj;
    bool isPlay = false;
    bool isCorrected = false;
    float screenVideoRatio = 1;
    engine::Vector3 baseRotation;

    DeviceCameraController() = default;
    DeviceCameraController(const DeviceCameraController& other)
        : Behaviour(other),
          WebCamTextureObj(other.WebCamTextureObj),
          isCorrected(other.isCorrected),
          screenVideoRatio(other.screenVideoRatio),
          baseRotation(other.baseRotation) {}

    bool isPlaying() const { return isPlay; }
    // Asks for the camera and starts it; when refused, or without a camera, tells the player and
    // calls FailCallBack. The caller runs the routine.
    engine::Coroutine InitCamera(std::function<void()> FailCallBack);
    void StopWork();

protected:
    void Update() override;
    void OnDestroy() override { StopWork(); }
};
