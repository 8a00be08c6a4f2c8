/*
 * Asks for the webcam permission, runs the camera texture and puts it on a raw image on each
 * update while it plays. InitCamera is a coroutine driven by its caller: once resumed, it either
 * sets isPlay or reports the failure. Update does nothing until isPlay is true, and StopWork,
 * which also runs on destruction, clears it.
 */
#include "ui/effects/DeviceCameraController.h"

#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RawImage.h"
#include "ui/core/MessageData.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormalData.h"

using namespace engine;

ENGINE_TYPE(DeviceCameraController, "DeviceCameraController") {
    using T = DeviceCameraController;
    type.Base<Behaviour>()
        .Field("WebCamTextureObj", &T::WebCamTextureObj)
        .Field("isCorrected", &T::isCorrected)
        .Field("screenVideoRatio", &T::screenVideoRatio)
        .Field("baseRotation", &T::baseRotation);
}

namespace {

// The string book's text of row `id`; empty before the books load or for a row it lacks.
std::string StringMsg(int32_t id) {
    // The table check comes first, so String() is not used before the string table is present.
    if (!TableManager::ContainsTable("#string")) return {};
    const auto* row = CSSettingsV3::String()->Item(id);
    return row ? row->Msg() : std::string();
}

}  // namespace

Coroutine DeviceCameraController::InitCamera(std::function<void()> FailCallBack) {
    Application::RequestUserAuthorization(UserAuthorization::WebCam);
    // The caller runs the routine, so it may outlive the controller while the player answers.
    const Ref<DeviceCameraController> self(this);
    // Suspends until the caller resumes the routine; `this` may be gone by then, so self is tested
    // before a member is touched.
    co_yield nullptr;  // the answer
    if (!self) co_return;
    if (Application::HasUserAuthorization(UserAuthorization::WebCam)) {
        cameraTexture = WebCamTexture::Create(1136, 640);
        if (cameraTexture) cameraTexture->Play();
        // isPlay turns true only for a texture that reports it is running; otherwise the texture
        // is dropped and control falls through to the message shared with the refused case.
        if (cameraTexture && cameraTexture->isPlaying()) {
            isPlay = true;
            co_return;
        }
        cameraTexture.reset();
    }
    MessageManager::AddMessage(MessageNormalData::CreateYes(StringMsg(610), {}));
    if (FailCallBack) FailCallBack();
}

void DeviceCameraController::StopWork() {
    isPlay = false;
    if (cameraTexture && cameraTexture->isPlaying()) {
        cameraTexture->Stop();
        cameraTexture.reset();
    }
}

void DeviceCameraController::Update() {
    if (!isPlay) return;
    GameObject* picture = WebCamTextureObj.Get();
    if (!picture) return;
    if (RawImage* image = picture->GetComponent<RawImage>()) image->SetTexture(cameraTexture);
    const ScreenOrientation orientation = Screen::orientation();
    // Other orientations, such as portrait, match neither branch and keep the last rotation.
    if (orientation == ScreenOrientation::LandscapeRight) {
        picture->transform()->SetEulerAngles({0, 0, 180});
        picture->transform()->SetLocalScale({1, 1, 1});
    } else if (orientation == ScreenOrientation::LandscapeLeft) {
        picture->transform()->SetEulerAngles({0, 0, 0});
        picture->transform()->SetLocalScale({1, 1, 1});
    }
}
