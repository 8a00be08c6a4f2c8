/*
 * Builds small scenes in a view of 80 x 60 pixels, captures them with AlphaCapture and compares
 * single pixels, then runs the component that saves such a capture as a PNG. The fixture makes a
 * fresh folder the working directory, so the saved file can be looked for there. The cameras show
 * 6 units over 60 pixels, which puts world x, y at pixel 40 + 10x, 30 + 10y; the sample points in
 * the tests come from that.
 */
#include "engine/device/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "tools/dev/capture/AlphaCapture.h"
#include "tools/dev/capture/TransparencyCaptureToFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using engine::Color;

class CaptureTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(80, 60);
        // The working directory belongs to the whole process, so it is remembered before the move
        // and put back in TearDown; otherwise later tests would resolve relative paths in this
        // test's folder.
        previous_ = std::filesystem::current_path();
        folder_ = engine::testing::FreshFolder("capture");
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    static void Camera() {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3;  // 6 units high: 10 pixels a unit
    }
    // No sprite is assigned, so the area drawn comes from the size in Sliced mode and the pixels
    // take the plain colour. Where two boxes share a depth, the one with the higher order lies on
    // top.
    static void Box(engine::Vector3 at, engine::Vector2 size, Color color, int32_t order) {
        auto* box = engine::GameObject::Create("Box")->AddComponent<engine::SpriteRenderer>();
        box->transform()->SetPosition(at);
        box->drawMode = engine::SpriteDrawMode::Sliced;
        box->SetSize(size);
        box->color = color;
        box->SetSortingOrder(order);
    }
    // Binary mode keeps the bytes as written. A file that cannot be opened gives an empty vector,
    // as the stream iterator then starts at its end.
    static std::vector<uint8_t> Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path previous_, folder_;
};

TEST_F(CaptureTest, DrawnPixelsKeepTheirColourAndOpacityAndTheRestIsTransparent) {
    Camera();
    Box({0, 0, 0}, {2, 2}, {1, 0, 0, 1}, 0);     // opaque red in the middle
    Box({1, 0, 0}, {2, 2}, {0, 1, 0, 0.5f}, 1);  // half-transparent green over its right half
    const std::shared_ptr<engine::Texture2D> image = AlphaCapture::Capture(engine::Camera::main());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 80);
    EXPECT_EQ(image->GetPixel(35, 30), (Color{1, 0, 0, 1}));
    // Red covers x 30 to 50 and green 40 to 60, so this point lies in both: half of green over red
    // gives (0.5, 0.5, 0), and the opacity is 0.5 + 1 x 0.5 = 1.
    EXPECT_EQ(image->GetPixel(45, 30), (Color{0.5f, 0.5f, 0, 1}));
    // Green alone keeps its full colour beside an alpha of 0.5; a premultiplied result would read
    // (0, 0.5, 0, 0.5).
    EXPECT_EQ(image->GetPixel(55, 30), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(image->GetPixel(2, 2).a, 0);

    // The tool writes it as capture.png and goes; a second one replaces the file.
    for (int capture = 0; capture < 2; ++capture) {
        // The tool destroys its own object, so the test holds a Ref, which then turns false; a
        // plain pointer would dangle.
        const engine::Ref<engine::GameObject> tool(engine::GameObject::Create("Capture"));
        tool->AddComponent<TransparencyCaptureToFile>()->DoCapture();
        engine::Engine::RunFrames(3);
        EXPECT_FALSE(tool);
        const std::vector<uint8_t> png = Read(folder_ / "capture.png");
        const std::optional<engine::ImageSize> size = engine::ReadImageSize(png);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 80);
        EXPECT_EQ(size->height, 60);
    }
}

// A sprite of a 2 x 2 texture, one unit a texel (20 pixels across, centred), its quarters red,
// green (bottom) and blue, white (top); a camera or sprite turned turns what is captured.
TEST_F(CaptureTest, ASpriteIsDrawnWithItsTextureThroughTheCamerasAndItsOwnTurn) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->SetPixels({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
    auto image = engine::Sprite::Create(texture, "quarters");
    image->pixelsPerUnit = 1;
    struct Case {
        const char* what;
        engine::Vector3 cameraTurn, spriteTurn;
        bool flipX;
        Color tint;
        Color bottomLeft, topRight;  // at pixels (35, 25) and (45, 35)
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    // Angles are in degrees. A sprite rolled by 90 brings its top left quarter, blue, to the
    // bottom left and green to the top right. Rolling the camera turns the picture the other way,
    // so green lands at the bottom left. Turned by 180 about y, the camera looks away from the
    // sprite and both points stay clear.
    const Case cases[] = {
        {"as it is", {}, {}, false, white, red, white},
        {"tinted half clear", {}, {}, false, {1, 1, 1, 0.5f}, {1, 0, 0, 0.5f}, {1, 1, 1, 0.5f}},
        {"mirrored", {}, {}, true, white, green, blue},
        {"camera rolled a quarter", {0, 0, 90}, {}, false, white, green, blue},
        {"sprite rolled a quarter", {}, {0, 0, 90}, false, white, blue, green},
        {"camera turned round behind it", {0, 180, 0}, {}, false, white, Color::clear(), Color::clear()},
    };
    for (const Case& c : cases) {
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->transform()->SetEulerAngles(c.cameraTurn);
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3;
        auto* sprite = engine::GameObject::Create("Quarters")->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(image);
        sprite->flipX = c.flipX;
        sprite->color = c.tint;
        sprite->transform()->SetEulerAngles(c.spriteTurn);
        const std::shared_ptr<engine::Texture2D> shot = AlphaCapture::Capture(camera);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->GetPixel(35, 25), c.bottomLeft) << c.what;
        EXPECT_EQ(shot->GetPixel(45, 35), c.topRight) << c.what;
        EXPECT_EQ(shot->GetPixel(25, 30).a, 0) << c.what;  // beside it, nothing
        // Both objects go before the next case, so its capture holds one sprite and one main
        // camera.
        engine::Object::DestroyImmediate(eye);
        engine::Object::DestroyImmediate(sprite->gameObject());
    }
}

TEST_F(CaptureTest, WithoutAMainCameraNothingIsWrittenAndTheToolStays) {
    engine::LogCapture log;
    const engine::Ref<engine::GameObject> tool(engine::GameObject::Create("Capture"));
    tool->AddComponent<TransparencyCaptureToFile>()->DoCapture();
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(tool);
    EXPECT_TRUE(log.Contains("no main camera to capture", engine::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "capture.png"));
}

}  // namespace
