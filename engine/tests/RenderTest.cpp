/*
 * Checks camera projection, material copying, draw order, sprite and line geometry and type
 * registration by comparing numbers and pointers, not drawn pixels. The fixture resets the screen
 * and the sorting layers, which are static state that one test would otherwise hand to the next.
 * Components come from AddComponent as raw pointers, while materials are held by shared_ptr, so
 * comparing pointers tells a shared material from a renderer's own copy. The last test works
 * without the fixture and asks the type registry for names.
 */
#include "engine/device/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tests/EngineTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;

namespace {

class RenderTest : public enginetest::EngineFixture {
protected:
    // The base fixture is set up first and torn down last, so the resets here run while the engine
    // fixture is in place.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Reset();  // 1920 x 1080
        SortingLayer::Reset();
    }
    void TearDown() override {
        // Without this second reset the custom layer list of SortingLayersOrderRenderers would
        // still be set for whatever test runs next in the program.
        SortingLayer::Reset();
        EngineFixture::TearDown();
    }
};

// The tolerance is absolute. Floats near 1920 lie about 0.00012 apart, so 1e-3 leaves room for
// some eight steps of rounding in a trip to the screen and back.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << label;
}

TEST_F(RenderTest, CameraConvertsBetweenScreenViewportAndWorld) {
    GameObject* flat = GameObject::Create("flat");
    // Ten units behind the plane z = 0, so a world point there has a screen depth of 10, and one
    // at z = 5 a depth of 15.
    flat->transform()->SetPosition({2, 1, -10});
    auto* ortho = flat->AddComponent<Camera>();
    ortho->orthographic = true;
    ortho->orthographicSize = 5;  // 10 units high, 160/9 wide

    GameObject* deep = GameObject::Create("deep");
    auto* perspective = deep->AddComponent<Camera>();
    perspective->fieldOfView = 90;           // at distance d: 2d high
    // The viewport spans x from 960 to 1920, so its centre is pixel 1440 and its aspect 960/1080,
    // not 16/9.
    perspective->rect = {0.5f, 0, 0.5f, 1};  // the right half: 960 x 1080

    struct Case {
        Camera* camera;
        Vector3 world;
        Vector3 screen;
    };
    const float halfWidth = 5 * 16.0f / 9.0f;
    // Screen z is the distance in front of the camera. Third row: half of halfWidth left of the
    // centre is 960 - 480 = 480, and 2.5 of 5 units down is 540 - 270 = 270. Fifth row: at
    // distance 4 the view reaches 4 up and 4 * 960/1080 to the right, which is the corner (1920,
    // 1080). Last row: at distance 2 the left edge is pixel 960, and 1 of 2 units down gives 270.
    const Case cases[] = {
        {ortho, {2, 1, 0}, {960, 540, 10}},
        {ortho, {2 + halfWidth, 6, 5}, {1920, 1080, 15}},
        {ortho, {2 - halfWidth / 2, 1 - 2.5f, 0}, {480, 270, 10}},
        {perspective, {0, 0, 4}, {1440, 540, 4}},
        {perspective, {4 * 960.0f / 1080.0f, 4, 4}, {1920, 1080, 4}},
        {perspective, {-2 * 960.0f / 1080.0f, -1, 2}, {960, 270, 2}},
    };
    for (const Case& c : cases) {
        const std::string label =
            c.camera->name() + " (" + std::to_string(c.world.x) + ", " + std::to_string(c.world.y) + ")";
        ExpectNear(c.camera->WorldToScreenPoint(c.world), c.screen, label);
        ExpectNear(c.camera->ScreenToWorldPoint(c.screen), c.world, label + " back");
        // This way back works only if the viewport point still carries the depth in z; without it
        // a perspective camera could not tell which point along the ray was meant.
        ExpectNear(c.camera->ViewportToWorldPoint(c.camera->ScreenToViewportPoint(c.screen)), c.world,
                   label + " viewport");
    }
    EXPECT_FLOAT_EQ(perspective->aspect(), 960.0f / 1080.0f);
    // Pixel 1440 is the middle of this camera's half of the screen, so the ray runs straight
    // ahead. A ray worked out over the full width would lean to the right.
    const Ray ray = perspective->ScreenPointToRay({1440, 540, 0});
    ExpectNear(ray.direction, {0, 0, 1}, "ray");

    // main(): the enabled camera tagged MainCamera; allCameras by depth.
    EXPECT_EQ(Camera::main(), nullptr);
    // Both cameras are enabled at this point, and main() was still null because neither had the
    // tag.
    deep->SetTag("MainCamera");
    // The orthographic camera was added first, so finding it second in the list shows that depth
    // decides and not the order of creation.
    ortho->depth = 1;
    EXPECT_EQ(Camera::main(), perspective);
    EXPECT_THAT(Camera::allCameras(), ::testing::ElementsAre(perspective, ortho));
    // The tag stays on the object, yet a disabled camera drops out of both main() and the list.
    perspective->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(RenderTest, MaterialIsCopiedOnFirstAccessThroughTheRenderer) {
    auto shared = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    shared->name = "Glow";
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* first = a->AddComponent<SpriteRenderer>();
    auto* second = b->AddComponent<SpriteRenderer>();
    EXPECT_EQ(first->sharedMaterial(), SpriteRenderer::DefaultMaterial());
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first read makes a copy and puts it in this renderer's shared slot, which is why
    // sharedMaterial() returns the copy from then on. The second renderer keeps the material it
    // was given.
    std::shared_ptr<Material> own = first->material();
    // Stops the test on failure, because the writes below would otherwise go into the shared
    // material and blur the later checks.
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name, "Glow (Instance)");
    EXPECT_EQ(first->material(), own) << "later reads return the same copy";
    EXPECT_EQ(first->sharedMaterial(), own);
    EXPECT_EQ(second->sharedMaterial(), shared);

    own->SetColor("_Color", Color(1, 0, 0, 1));
    own->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(shared->color(), Color::white()) << "the shader's default";
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(own->mainTextureOffset(), Vector2(0.5f, 0));

    // A copy of the object shares the instance until it reads its own material.
    GameObject* copy = Object::Instantiate(*a);
    auto* copied = copy->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copied->sharedMaterial(), own);
    // The new object points at the same instance but does not count as its owner, so its first
    // read makes another copy.
    EXPECT_NE(copied->material(), own);

    // Assigning drops the claim to the earlier copy. Even with the same source material, the next
    // read has to make a new one.
    first->SetSharedMaterial(shared);
    EXPECT_NE(first->material(), own) << "assigning again starts over";
}

TEST_F(RenderTest, MaterialPropertiesByNameAndId) {
    // The type of each default matters as much as its value: int32_t{3} is read back with GetInt
    // and 2.0f with GetFloat.
    Shader::Register("Custom/Sweep", {{"_BlendTex", TextureProperty{}}, {"_Speed", 2.0f}, {"_Count", int32_t{3}}});
    Material sweep(Shader::Find("Custom/Sweep"));
    EXPECT_TRUE(sweep.HasProperty("_BlendTex"));
    EXPECT_FALSE(sweep.HasProperty("_Other"));
    EXPECT_FLOAT_EQ(sweep.GetFloat("_Speed"), 2.0f);
    EXPECT_EQ(sweep.GetInt("_Count"), 3);

    // An id stands for the name itself, not for a slot in one shader, so a value written by id can
    // be read by name.
    const int32_t speed = Shader::PropertyToID("_Speed");
    EXPECT_EQ(speed, Shader::PropertyToID("_Speed"));
    sweep.SetFloat(speed, 4.5f);
    EXPECT_FLOAT_EQ(sweep.GetFloat("_Speed"), 4.5f);
    // The shader does not declare _Border. Setting a value is enough for the material to report
    // the property.
    sweep.SetVector("_Border", {1, 2, 3, 4});
    EXPECT_TRUE(sweep.HasProperty(Shader::PropertyToID("_Border")));

    Material copy(sweep);
    copy.SetFloat("_Speed", 1);
    EXPECT_FLOAT_EQ(sweep.GetFloat("_Speed"), 4.5f);
    EXPECT_EQ(copy.shader(), sweep.shader());

    // Finding an unregistered name gives a shader with that name and no known properties instead
    // of null, and a second search returns the same object.
    Material unknown(Shader::Find("Made/Up"));
    EXPECT_EQ(unknown.shader()->name, "Made/Up");
    EXPECT_EQ(unknown.shader(), Shader::Find("Made/Up"));
    EXPECT_FALSE(unknown.HasProperty("_Color"));
    EXPECT_EQ(unknown.GetTexture("_MainTex"), nullptr);

    auto loaded = Material::FromJson(R"({"name": "Glow", "shader": "Custom/Sweep", "floats": {"_Speed": 3},
        "colors": {"_Tint": [1, 0.5, 0, 1]}, "textureOffsets": {"_BlendTex": [0, 1]}, "keywords": ["GLOW"]})",
                                     "glow.mat.json");
    EXPECT_EQ(loaded->name, "Glow");
    EXPECT_FLOAT_EQ(loaded->GetFloat("_Speed"), 3);
    EXPECT_EQ(loaded->GetColor("_Tint"), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(loaded->GetTextureOffset("_BlendTex"), Vector2(0, 1));
    EXPECT_TRUE(loaded->IsKeywordEnabled("GLOW"));
    // Neither the JSON nor the registration above names a queue, so 2000 is the default.
    EXPECT_EQ(loaded->renderQueue(), 2000);
    try {
        // The second argument serves as the source name in errors. The message puts it before the
        // section and the property, so a bad entry can be traced to its file.
        Material::FromJson(R"({"shader": "Custom/Sweep", "colors": {"_Tint": [1, 0]}})", "bad.mat.json");
        // Reached when nothing was thrown; without it a parser that accepts the short array would
        // pass unnoticed.
        ADD_FAILURE() << "accepted a two-number colour";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "bad.mat.json: colors._Tint must be an array of 4 numbers");
    }
}

TEST_F(RenderTest, SortingLayersOrderRenderers) {
    // The list runs from back to front, and values count from the place of Default: Background is
    // one before it and gets -1, UI one after it and gets 1.
    SortingLayer::SetLayers({"Background", "Default", "UI"});
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Background"), -1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 1);
    EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID("UI")), "UI");

    GameObject* object = GameObject::Create("layers");
    auto* back = object->AddComponent<SpriteRenderer>();
    auto* front = GameObject::Create("front")->AddComponent<SpriteRenderer>();
    back->SetSortingLayerName("Background");
    // A high order on a lower layer: the layer is compared first, so 50 on Background still draws
    // before the untouched order on Default.
    back->SetSortingOrder(50);
    front->SetSortingLayerName("Default");
    EXPECT_TRUE(Renderer::DrawsBefore(*back, *front));
    // The renderer was on Default already, and a name that no layer has must leave it reporting
    // Default.
    front->SetSortingLayerName("Nowhere");
    EXPECT_EQ(front->sortingLayerName(), "Default");
    back->SetSortingLayerID(SortingLayer::NameToID("UI"));
    EXPECT_EQ(back->sortingLayerName(), "UI");
    EXPECT_TRUE(Renderer::DrawsBefore(*front, *back));
}

TEST_F(RenderTest, SpriteAndLineRenderersHoldWhatTheyDraw) {
    GameObject* object = GameObject::Create("coin");
    object->transform()->SetPosition({1, 1, 0});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // 200 x 100 pixels come out as 2 x 1 units, 100 pixels to a unit. The pivot is the lower left
    // corner, so at (1, 1) the sprite covers x 1 to 3 and y 1 to 2, with its centre at (2, 1.5).
    renderer->SetSprite(
        std::make_shared<Sprite>("coin", std::make_shared<Texture2D>(200, 100), Rect{0, 0, 200, 100}, Vector2{0, 0}));
    EXPECT_EQ(renderer->size(), Vector2(2, 1));
    EXPECT_EQ(renderer->bounds(), Bounds({2, 1.5f, 0}, {2, 1, 0}));
    // Flipping mirrors around the pivot and not around the middle: x 1 to 3 becomes -1 to 1, which
    // moves the centre to 0.
    renderer->flipX = true;
    EXPECT_EQ(renderer->bounds().center, Vector3(0, 1.5f, 0));

    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    // The count creates the points at zero; SetPosition fills existing points and does not add
    // any. Index 2 is past the end, so it logs one error and leaves the list as it was.
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 4, 0});
    LogCapture log;
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_THAT(line->GetPositions(), ::testing::ElementsAre(Vector3(0, 0, 0), Vector3(3, 4, 0)));
    line->startWidth = 1;
    line->endWidth = 3;
    // Halfway along, the width is 1 + (3 - 1) * 0.5 = 2.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 2.0f);
}

TEST(RenderTypes, ComponentsAndAssetsAreRegisteredAndCopyable) {
    for (const char* name :
         {"engine.SpriteRenderer", "engine.LineRenderer", "engine.MeshRenderer", "engine.ParticleSystemRenderer",
          "engine.Camera", "engine.Animator", "engine.Animation", "engine.SkeletonAnimation", "engine.SkeletonGraphic",
          "engine.SpriteSheetAnimation", "engine.ParticleSystem"}) {
        const TypeInfo* type = TypeRegistry::Find(name);
        // Ends the test on a missing type, since the next line reads through the pointer.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->IsComponent()) << name;
    }
    for (const char* name : {"engine.Material", "engine.Shader", "engine.Font", "engine.RuntimeAnimatorController",
                             "engine.AnimationClip", "engine.skeleton.SkeletonData"})
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
    // Needs no null check of its own: the first loop has already ended the test if this name is
    // not registered.
    const TypeInfo* sprite = TypeRegistry::Find("engine.SpriteRenderer");
    for (const char* field : {"sortingOrder", "sortingLayerName", "sharedMaterial", "sprite", "color", "flipX"})
        EXPECT_NE(sprite->FindField(field), nullptr) << field;
}

}  // namespace
