/*
 * Exercises two camera components against simulated devices: a motion blur that accumulates frames
 * in a texture, and a device camera shown in a raw image. The fixture sets up the UI and message
 * managers, since a failed camera start reports through a message. Tests alter global switches
 * such as render texture support and the platform camera, which TearDown puts back.
 */
#include "ui/effects/DeviceCameraController.h"
#include "ui/effects/MotionBlurBingo.h"

#include "core/routine/CoroutineV2.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WebCamTexture.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedCamera.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/RawImage.h"
#include "ui/core/MessageManager.h"
#include "ui/core/UIManager.h"

using namespace engine;

namespace {

class CameraEffectsTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Messages need a layer under the UI root before MessageManager is initialised with it.
        layer_ = GameObject::Create("SystemMsgLayer");
        layer_->AddComponent<RectTransform>()->SetParent(root(), false);
        UIManager::Initialize({}, {});
        MessageManager::Initialize(layer_, "prefabs/Message/");
    }
    void TearDown() override {
        // Messages go first, while the UI they live in still exists. The two static settings would
        // otherwise carry over into the next test.
        MessageManager::ClearAllMessage();
        RenderTexture::SetSupportsRenderTextures(true);
        sdk::Platform::Reset();
        UiFixture::TearDown();
    }

    // The Camera is added before the blur, which works on the camera of its own object.
    static MotionBlurBingo* BlurredCamera() {
        GameObject* object = GameObject::Create("BonusCamera");
        object->AddComponent<Camera>();
        return object->AddComponent<MotionBlurBingo>();
    }

    GameObject* layer_ = nullptr;
};

TEST_F(CameraEffectsTest, MotionBlurAccumulatesAtTheCamerasSizeWithAtMostEightTenthsOfTheOldImage) {
    MotionBlurBingo* blur = BlurredCamera();
    Camera* camera = blur->GetComponent<Camera>();
    // Above the limit on purpose: the checks below expect it lowered to 0.8.
    blur->blurAmount = 1;
    // The tick lets the component start before the camera renders.
    Engine::Tick();
    std::shared_ptr<RenderTexture> shown = camera->Render();
    ASSERT_TRUE(blur->accumTexture);
    // 800 by 600 is the test screen's size, which the accumulation texture takes over.
    EXPECT_EQ(blur->accumTexture->width(), 800);
    EXPECT_EQ(blur->accumTexture->height(), 600);
    EXPECT_TRUE(blur->accumTexture->hiddenAndNotSaved);
    EXPECT_FLOAT_EQ(blur->blurAmount, 0.8f);
    // The weight is one minus the blur amount: 1 - 0.8 = 0.2. A tolerance is needed because the
    // subtraction is done in floats.
    EXPECT_NEAR(blur->effectMaterial()->GetFloat("_AccumOrig"), 0.2f, 1e-6f);
    EXPECT_EQ(shown->writes(), 1);
    // Kept to show that a second render at the same size reuses the texture.
    const RenderTexture* first = blur->accumTexture.get();

    blur->extraBlur = true;
    camera->Render();
    EXPECT_EQ(blur->accumTexture.get(), first);
    // The extra blur must hand back any temporary textures it takes, or they would pile up with
    // each frame.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);

    Screen::SetResolution(1024, 768);  // a new size starts the accumulation over
    camera->Render();
    EXPECT_EQ(blur->accumTexture->width(), 1024);

    // Disabling the blur also turns its camera off and frees the accumulation texture.
    blur->SetEnabled(false);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(blur->accumTexture);
}

TEST_F(CameraEffectsTest, WithoutRenderTexturesTheBlurSwitchesItselfAndItsCameraOff) {
    // Switched off before the component starts, as its own shutdown is expected by the first tick.
    RenderTexture::SetSupportsRenderTextures(false);
    MotionBlurBingo* blur = BlurredCamera();
    Engine::Tick();
    EXPECT_FALSE(blur->enabled());
    EXPECT_FALSE(blur->GetComponent<Camera>()->enabled());
}

TEST_F(CameraEffectsTest, TheDeviceCameraShowsUprightInBothLandscapesOnceAllowed) {
    auto* picture = PlaceWith<RawImage>("CameraView", root(), {0, 0}, {400, 300});
    auto* controller = GameObject::Create("QRScan")->AddComponent<DeviceCameraController>();
    // The picture must be assigned before InitCamera runs, because the routine puts the camera
    // texture on it.
    controller->WebCamTextureObj = picture->gameObject();
    int failures = 0;
    controller->StartCoroutine(controller->InitCamera([&] { ++failures; }));
    // Two frames are enough for permission to be answered and the camera to start.
    Engine::RunFrames(2);
    ASSERT_TRUE(controller->isPlaying());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(controller->cameraTexture->requestedWidth(), 1136);
    EXPECT_TRUE(controller->cameraTexture->isPlaying());
    EXPECT_EQ(picture->texture(), controller->cameraTexture);

    struct Case {
        ScreenOrientation orientation;
        float angle;
    };
    // An odd starting angle, so that an untouched picture can be told from one turned to 0 or 180.
    picture->transform()->SetEulerAngles({0, 0, 45});
    // Portrait leaves the angle as it was, first 45 and later the 180 left by LandscapeRight; the
    // landscapes set 180 and 0. The order matters, since each step starts from the angle before
    // it.
    for (const Case c : {Case{ScreenOrientation::Portrait, 45}, Case{ScreenOrientation::LandscapeRight, 180},
                         Case{ScreenOrientation::Portrait, 180}, Case{ScreenOrientation::LandscapeLeft, 0}}) {
        Screen::SetOrientation(c.orientation);
        // The new orientation is picked up during a frame, not by the setter.
        Engine::Tick();
        EXPECT_FLOAT_EQ(picture->transform()->eulerAngles().z, c.angle) << static_cast<int>(c.orientation);
    }

    // This second owner keeps the texture alive, so that it can be seen to have stopped after the
    // controller lets go of it.
    std::shared_ptr<WebCamTexture> texture = controller->cameraTexture;
    controller->StopWork();
    EXPECT_FALSE(controller->isPlaying());
    EXPECT_FALSE(texture->isPlaying());
    EXPECT_FALSE(controller->cameraTexture);
}

TEST_F(CameraEffectsTest, ARefusedOrMissingCameraTellsThePlayerOnceAndCallsTheFailure) {
    struct Case {
        bool allowed;
        bool hasCamera;
    };
    // First the player refuses although a camera exists, then agrees although there is none. Both
    // must end in one failure call and one message.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.allowed);
        // Drops the message of the previous round, which would spoil the count.
        MessageManager::ClearAllMessage();
        Application::SetUserAuthorizationAnswer(UserAuthorization::WebCam, c.allowed);
        auto camera = std::make_shared<sdk::ScriptedCamera>();
        camera->device = c.hasCamera;
        sdk::Platform::SetCamera(camera);
        auto* controller = GameObject::Create("QRScan")->AddComponent<DeviceCameraController>();
        int failures = 0;
        controller->StartCoroutine(controller->InitCamera([&] { ++failures; }));
        Engine::RunFrames(3);
        EXPECT_FALSE(controller->isPlaying());
        EXPECT_EQ(failures, 1);
        // The message may be waiting or already on screen, so both places are added up.
        EXPECT_EQ(MessageManager::QueuedCount() + (MessageManager::CurrentMessage() ? 1u : 0u), 1u);
    }
    // A controller gone while the player answers asks nothing more of its routine's runner.
    MessageManager::ClearAllMessage();
    auto* gone = GameObject::Create("QRScan")->AddComponent<DeviceCameraController>();
    int failures = 0;
    // The counter is global and earlier rounds have raised it, hence the comparison with a
    // starting value.
    const int asked = Application::userAuthorizationRequests();
    // Run by CoroutineV2 and not by the controller, so the routine is still stepped after the
    // controller's object is destroyed.
    CoroutineV2::StartCoroutine(gone->InitCamera([&] { ++failures; }));
    // The request is made during the start itself, before any frame runs.
    EXPECT_EQ(Application::userAuthorizationRequests(), asked + 1);
    // Destroyed at once, while the answer is pending; the routine must then end without a failure
    // call or a message.
    Object::DestroyImmediate(gone->gameObject());
    Engine::RunFrames(3);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(MessageManager::QueuedCount() + (MessageManager::CurrentMessage() ? 1u : 0u), 0u);
}

}  // namespace
