/*
 * Builds small object trees and checks that render settings stored on components reach the
 * renderers, canvases and materials they list. The first two tests share an order of calls:
 * deactivate the root, attach the components, fill their lists, then activate the root and read
 * the results. The last test needs no objects and calls the material copy directly on two bare
 * materials. The fixture installs the sorting layers that the stored data names.
 */
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "slot/framework/services/render/KeepRenderSettingInAllChild.h"
#include "slot/framework/services/render/KeepRenderSettingWithBone.h"
#include "slot/framework/services/render/KeepShaderReference.h"
#include "slot/framework/services/render/TMP_MaterialCopyHandler.h"

namespace {

using namespace Korvane;

class RenderSettingTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // "Reels" and "UI" must be in this list because the tests store sorting data under those
        // names.
        engine::SortingLayer::SetLayers({"Default", "Reels", "UI"});
    }
    void TearDown() override {
        // Undoes the layer list before the base teardown, the reverse of the setup order, so no
        // later test inherits it.
        engine::SortingLayer::Reset();
        EngineFixture::TearDown();
    }
};

// A bundle's material points at a shader object of its own; after the fix-up it draws with the app's.
std::shared_ptr<engine::Material> BundleMaterial(const std::string& shaderName) {
    return std::make_shared<engine::Material>(std::make_shared<engine::Shader>(shaderName));
}

TEST_F(RenderSettingTest, ASubtreeGetsBackItsSortingShadersAndCanvasCameras) {
    // A canvas should get a camera only when one exists and the flag asks for it; each of the
    // other two rows drops one of those conditions.
    struct Case {
        bool cameraExists, useCanvasCamera, expectCamera;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraExists << " use " << c.useCanvasCamera);
        engine::GameObject* cameraObject = nullptr;
        if (c.cameraExists) {
            cameraObject = engine::GameObject::Create("GameCamera");
            cameraObject->AddComponent<engine::Camera>();
        }
        engine::GameObject* root = engine::GameObject::Create("Feature");
        // Keeps the component added below from taking effect while its lists are still empty;
        // activation comes after they are filled.
        root->SetActive(false);
        auto* sprite = engine::GameObject::Create("Symbol")->AddComponent<engine::SpriteRenderer>();
        sprite->transform()->SetParent(root->transform());
        sprite->SetSharedMaterial(BundleMaterial("Sprites/Default"));
        auto* canvas = engine::GameObject::Create("Panel")->AddComponent<engine::Canvas>();
        canvas->transform()->SetParent(root->transform());
        auto* label = canvas->gameObject()->AddComponent<engine::Text>();
        label->SetMaterial(BundleMaterial("UI/Default"));

        auto* keep = root->AddComponent<KeepRenderSettingInAllChild>();
        keep->useCanvasCamera = c.useCanvasCamera;
        keep->renerdersInChildren = {sprite};
        keep->sortingDataInChildren = {{"Reels", 5}};
        // Entries pair with the sorting data by index: canvas takes {"UI", 3}, and the null beside
        // {"UI", 4} must be tolerated. Order 3 is therefore expected below, not 4.
        keep->canvasInChildren = {canvas, nullptr};
        keep->canvasSortingDataInChildren = {{"UI", 3}, {"UI", 4}};
        keep->canvasTMP = {label, nullptr};
        root->SetActive(true);

        EXPECT_EQ(sprite->sortingLayerName(), "Reels");
        EXPECT_EQ(sprite->sortingOrder(), 5);
        EXPECT_EQ(sprite->material()->shader(), engine::Shader::Find("Sprites/Default"));
        EXPECT_NE(sprite->sharedMaterial(), nullptr);
        EXPECT_EQ(label->material()->shader(), engine::Shader::Find("UI/Default"));
        EXPECT_EQ(canvas->sortingLayerName(), "UI");
        EXPECT_EQ(canvas->sortingOrder(), 3);
        EXPECT_EQ(canvas->worldCamera() != nullptr, c.expectCamera);

        // Now the other direction: SetSortingData reads the live renderer back into the list, so
        // the stored order goes from 5 to 9.
        sprite->SetSortingOrder(9);
        keep->SetSortingData();
        EXPECT_EQ(keep->sortingDataInChildren.front().sortingOrder, 9);
        engine::Object::DestroyImmediate(root);
        // The camera is not under root, so it needs its own destroy; left alive, it could be found
        // by the second case, which expects none.
        if (cameraObject) engine::Object::DestroyImmediate(cameraObject);
    }
}

TEST_F(RenderSettingTest, BoneMeshesAndListedMaterialsAreFixedWhenCreated) {
    engine::GameObject* root = engine::GameObject::Create("Character");
    root->SetActive(false);
    auto* mesh = root->AddComponent<engine::MeshRenderer>();
    auto* bones = root->AddComponent<KeepRenderSettingWithBone>();
    // The null has no partner in the sorting list, which holds one entry for two renderers.
    bones->renerdersWithBone = {mesh, nullptr};
    bones->boneMeshSortingDataInChildren = {{"Reels", 2}};

    auto glow = BundleMaterial("Custom/Glow");
    auto shared = BundleMaterial("Custom/Shine");
    auto setting = std::make_shared<KeepShaderSetting>();
    setting->keepMaterials = {glow, nullptr};
    // Two distinct types share this name: this one reaches materials through setting objects, the
    // KorvaneSlot one lists them directly.
    root->AddComponent<KeepShaderReference>()->keepShaderSetting = {setting, nullptr};
    root->AddComponent<KorvaneSlot::KeepShaderReference>()->keepMaterials = {shared};
    root->SetActive(true);

    EXPECT_EQ(mesh->sortingLayerName(), "Reels");
    EXPECT_EQ(mesh->sortingOrder(), 2);
    EXPECT_EQ(glow->shader(), engine::Shader::Find("Custom/Glow"));
    EXPECT_EQ(shared->shader(), engine::Shader::Find("Custom/Shine"));
    engine::Object::DestroyImmediate(root);
}

TEST_F(RenderSettingTest, TheTextMaterialCopyTakesTheLookAndKeepsTheAtlas) {
    auto atlas = std::make_shared<engine::Texture2D>(16, 16);
    engine::Material target;
    target.SetMainTexture(atlas);
    target.SetFloat("_OutlineWidth", 0.1f);
    target.SetFloat("_Speed", 2);
    // No main texture is set here, so a copy that included it would lose the target's atlas.
    engine::Material from;
    from.SetFloat("_OutlineWidth", 0.4f);
    from.SetColor("_GlowColor", engine::Color(0, 1, 1, 1));
    from.SetVector("_EnvMatrixRotation", engine::Vector4(1, 2, 3, 4));
    // Differs from the target's 2, so an unwanted copy would show up as 7.
    from.SetFloat("_Speed", 7);
    TMP_MaterialCopyHandler::SetMaterialproperties(target, from);
    EXPECT_EQ(target.GetFloat("_OutlineWidth"), 0.4f);
    EXPECT_EQ(target.GetColor("_GlowColor"), engine::Color(0, 1, 1, 1));
    EXPECT_EQ(target.GetVector("_EnvMatrixRotation"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(target.mainTexture(), atlas);
    EXPECT_EQ(target.GetFloat("_Speed"), 2) << "only the text look is copied";
}

}  // namespace
