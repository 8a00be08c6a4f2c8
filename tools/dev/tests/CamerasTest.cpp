/*
 * Tests the camera tools by driving whole engine frames with injected mouse and key input, or by
 * calling the static helpers directly, and then reading back positions and distances. The fixture
 * resets the input and screen state around each test, because that state is static and would
 * otherwise carry over into the next one.
 */
#include "engine/device/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tests/EngineTestSupport.h"
#include "tools/dev/cameras/CameraManager.h"
#include "tools/dev/cameras/ExampleCamera.h"
#include "tools/dev/cameras/ObjectFallOnTerrain.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Transform;
using engine::Vector3;

class CamerasTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        // Half of 801 is 400.5, so the odd width shows which whole pixel is taken as the centre;
        // CenterInScreen is expected to use 400.
        engine::Screen::SetResolution(801, 600);
    }
    void TearDown() override {
        Input::Reset();
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    static Transform* Box(const char* name, Vector3 at, Vector3 size, Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent);
        // Set after the parent, so that the box ends at this position whatever parent it was
        // given.
        object->transform()->SetPosition(at);
        object->AddComponent<engine::Collider>()->size = size;
        return object->transform();
    }
};

TEST_F(CamerasTest, ClampAngleWrapsOnceThenHoldsToTheLimits) {
    struct Case {
        float angle, expected;
    };
    // One turn is added or taken off first: -370 + 360 = -10 and 400 - 360 = 40, both within the
    // limits. 85 and -100 need no turn and are cut to 80 and -80; 30 stays as it is.
    for (const Case& c : {Case{-370, -10}, Case{400, 40}, Case{85, 80}, Case{-100, -80}, Case{30, 30}})
        EXPECT_FLOAT_EQ(ExampleCamera::ClampAngle(c.angle, -80, 80), c.expected) << c.angle;
}

TEST_F(CamerasTest, TheInspectingCameraOrbitsWithinItsPitchZoomsWithinItsRangeAndIgnoresTheLeftStrip) {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform()->SetPosition({0, 0, -5});
    auto* camera = object->AddComponent<ExampleCamera>();
    Input::InjectMousePosition({400, 300});
    // The camera was given no target, so the first frame has to supply one. It is expected at the
    // origin, five units ahead of the camera at z = -5, which also makes the distance 5.
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(camera->target);
    EXPECT_EQ(camera->target->position(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(camera->desiredDistance, 5);

    // A long upward drag with the left button stops the pitch at the lower limit.
    Input::InjectMouseButton(0, true);
    // Sixty steps of 40 pixels make 2400 in all, far more than the height of the screen, so the
    // drag goes on well after the limit is reached.
    for (int frame = 0; frame < 60; ++frame) {
        Input::InjectMousePosition({400, 300 + static_cast<float>(frame + 1) * 40});
        engine::Engine::RunFrames(1);
    }
    Input::InjectMouseButton(0, false);
    EXPECT_FLOAT_EQ(camera->yDeg, -80);
    // The wheel zooms in no further than the near limit, out no further than the far one.
    for (float scroll : {50.0f, -500.0f}) {
        for (int frame = 0; frame < 120; ++frame) {
            // Injected before every frame, so that each of the 120 frames has its own turn of the
            // wheel. A positive scroll zooms in to 0.6, a negative one out to 20.
            Input::InjectMouseScroll({0, scroll});
            engine::Engine::RunFrames(1);
        }
        EXPECT_FLOAT_EQ(camera->desiredDistance, scroll > 0 ? 0.6f : 20.0f);
        EXPECT_GE(camera->currentDistance, 0.6f);
        EXPECT_LE(camera->currentDistance, 20.0f);
    }
    // In the strip at the left edge the camera holds its place.
    Input::InjectMousePosition({100, 300});
    // This frame runs before the place is noted, so the comparison starts with the pointer already
    // inside the strip.
    engine::Engine::RunFrames(1);
    const Vector3 held = object->transform()->position();
    const float distance = camera->desiredDistance;
    Input::InjectMouseScroll({0, 50});
    engine::Engine::RunFrames(5);
    EXPECT_EQ(object->transform()->position(), held);
    EXPECT_EQ(camera->desiredDistance, distance);
}

TEST_F(CamerasTest, CenterInScreenPutsEachObjectOnTheCentreLineAtItsDepth) {
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    Transform* near = engine::GameObject::Create("Near")->transform();
    near->SetPosition({3, -2, 4});
    Transform* behind = engine::GameObject::Create("Behind")->transform();
    behind->SetPosition({3, -2, -4});
    // The camera stands at the origin looking along +z, so z = 4 is a depth of 4 and z = -4 lies
    // behind it.
    CameraManager::CenterInScreen({near, behind}, *camera);
    const Vector3 centre = camera->ScreenToWorldPoint({400, 300, 4});  // 801 pixels: the one left of the centre
    EXPECT_NEAR(near->position().x, centre.x, 1e-4);
    EXPECT_NEAR(near->position().y, centre.y, 1e-4);
    EXPECT_NEAR(near->position().z, 4, 1e-4);
    EXPECT_EQ(behind->position(), (Vector3{3, -2, -4}));  // its plane lies behind the camera
}

// The centre line follows the camera's turn: turned a quarter round y, it looks along +x.
TEST_F(CamerasTest, CenterInScreenAimsAlongTheWayTheCameraIsTurned) {
    // With an even width the centre falls on 400 exactly, so the expected positions are the
    // camera's own y and z with no offset of half a pixel.
    engine::Screen::SetResolution(800, 600);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 1, -5});
    auto* camera = eye->AddComponent<engine::Camera>();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const float yaw : {90.0f, -90.0f}) {
            eye->transform()->SetEulerAngles({0, yaw, 0});
            Transform* item = engine::GameObject::Create("Item")->transform();
            // Four units ahead of the camera for either turn: +x at 90 degrees, -x at -90.
            // Centring keeps that depth and changes the other two axes, y from 3 to 1 and z from 7
            // to -5.
            item->SetPosition({yaw > 0 ? 4.0f : -4.0f, 3, 7});
            CameraManager::CenterInScreen({item}, *camera);
            EXPECT_NEAR(item->position().x, yaw > 0 ? 4 : -4, 1e-4) << orthographic << " " << yaw;
            EXPECT_NEAR(item->position().y, 1, 1e-4) << orthographic << " " << yaw;
            EXPECT_NEAR(item->position().z, -5, 1e-4) << orthographic << " " << yaw;
        }
    }
}

TEST_F(CamerasTest, ReturnDropsTheChildrenLowestFirstOntoWhatLiesBelowAndNothingOverEmptySpace) {
    // The top of the ground is at -1 + 1 = 0. The low box, half its height being 1, comes to rest
    // at 1 with its top at 2, and the high one, which overlaps it in x, at 3. The ground ends at x
    // = 10, so nothing lies below the box at 40.
    Box("Ground", {0, -1, 0}, {20, 2, 20});
    engine::GameObject* holder = engine::GameObject::Create("Stack");
    Transform* low = Box("Low", {0, 5, 0}, {2, 2, 2}, holder->transform());
    Transform* high = Box("High", {0.5f, 9, 0}, {2, 2, 2}, holder->transform());
    Transform* away = Box("Away", {40, 9, 0}, {2, 2, 2}, holder->transform());
    // Dropped in list order, the high box would meet the low one still hanging at 5, with its top
    // at 6, and stop at 7 instead of 3.
    high->SetSiblingIndex(0);  // list order is not the landing order
    auto* drop = engine::GameObject::Create("Drop")->AddComponent<ObjectFallOnTerrain>();
    drop->objectParent = holder->transform();
    engine::Engine::RunFrames(1);
    // A frame without the key moves nothing, so the fall checked below comes from Return alone.
    EXPECT_EQ(low->position().y, 5);

    Input::InjectKey(engine::KeyCode::Return, true);
    engine::Engine::RunFrames(1);
    Input::InjectKey(engine::KeyCode::Return, false);
    EXPECT_NEAR(low->position().y, 1, 1e-4);   // on the ground
    EXPECT_NEAR(high->position().y, 3, 1e-4);  // on the low box, which landed first
    EXPECT_EQ(high->eulerAngles(), (Vector3{0, 0, 0}));
    EXPECT_EQ(away->position(), (Vector3{40, 9, 0}));

    // An empty parent: nothing happens.
    drop->objectParent = engine::GameObject::Create("Empty")->transform();
    Input::InjectKey(engine::KeyCode::Return, true);
    // No expectation follows: the test passes if this frame runs to its end.
    engine::Engine::RunFrames(1);
}

}  // namespace
