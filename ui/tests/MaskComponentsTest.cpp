/*
 * Checks the components that change what an image accepts or draws with: a pointer mask read from
 * sprite alpha, an image drawn outside its masks, a feeder for a material's texture offset, and a
 * setter that shares materials across a subtree. Each test builds a small tree, runs frames where
 * a component acts later than its creation, and compares the materials by identity. The last test
 * gets its material service from the injection container instead of making it by hand.
 */
#include "ui/effects/AlphaMask.h"
#include "ui/effects/InvertImage.h"
#include "ui/effects/MaterialController.h"
#include "ui/effects/MaterialSevice.h"
#include "ui/effects/PropertyMat_Mask.h"
#include "ui/effects/SharedMaterialSetter.h"

#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class MaskComponentsTest : public enginetest::UiFixture {
protected:
    // A 4 x 4 readable texture, opaque only in its left half.
    static std::shared_ptr<Texture2D> LeftHalfOpaque() {
        auto texture = std::make_shared<Texture2D>(4, 4);
        std::vector<Color> pixels;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) pixels.push_back(Color{1, 1, 1, x < 2 ? 1.0f : 0.0f});
        // Filling in the pixels is what makes this texture readable; the unreadable case later
        // uses one that was not filled.
        EXPECT_TRUE(texture->SetPixels(std::move(pixels)));
        return texture;
    }
    // The screen point at (u, v) of the rectangle, measured from its lower-left corner.
    static Vector2 At(const RectTransform& rect, float u, float v) {
        const Rect r = rect.worldRect();
        return {r.x + r.width * u, r.y + r.height * v};
    }
};

TEST_F(MaskComponentsTest, AlphaMaskAcceptsOnlyOpaquePixelsOfSimpleAndSlicedImages) {
    auto* image = PlaceWith<Image>("Shape", root(), {0, 0}, {100, 40});
    auto sprite = std::make_shared<Sprite>("shape", LeftHalfOpaque(), Rect{0, 0, 4, 4});
    image->SetSprite(sprite);
    auto* mask = image->gameObject()->AddComponent<AlphaMask>();
    struct Case {
        float u;
        bool valid;
    };
    // Simple: the rectangle's left half is the sprite's left half.
    for (const Case c : {Case{0.1f, true}, Case{0.45f, true}, Case{0.55f, false}, Case{0.9f, false}})
        EXPECT_EQ(mask->IsRaycastLocationValid(At(*image->rectTransform(), c.u, 0.5f)), c.valid) << c.u;
    // Sliced with one-pixel borders: only the first border pixel and the middle's left part
    // (the stretched texel 1) are opaque; from the middle on texel 2 and the right border are not.
    sprite->border = Vector4(1, 1, 1, 1);
    // The mask has to follow a border and type set after it was added. At u = 0.3 the point is 30
    // of 100 wide; the middle runs from 1 to 99 over texels 1 to 3, so (30 - 1) / 98 * 2 + 1 is
    // about 1.6, texel 1, opaque. At 0.6 it is about 2.2, texel 2, clear.
    image->SetType(Image::Type::Sliced);
    for (const Case c : {Case{0.005f, true}, Case{0.3f, true}, Case{0.6f, false}, Case{0.995f, false}})
        EXPECT_EQ(mask->IsRaycastLocationValid(At(*image->rectTransform(), c.u, 0.5f)), c.valid) << c.u;
}

TEST_F(MaskComponentsTest, AlphaMaskOverAnUnreadableTextureRefusesAndRemovesItself) {
    auto* image = PlaceWith<Image>("Shape", root(), {0, 0}, {100, 40});
    image->SetSprite(Sprite::Create(std::make_shared<Texture2D>(4, 4)));
    // The reference turns false once the component is destroyed, which shows the removal without
    // touching a dead object.
    Ref<AlphaMask> mask(image->gameObject()->AddComponent<AlphaMask>());
    EXPECT_FALSE(mask->IsRaycastLocationValid(At(*image->rectTransform(), 0.5f, 0.5f)));
    // The refusal comes at once, but the component is gone only after a frame.
    Engine::Tick();
    EXPECT_FALSE(mask);
    // A rectangle of no width maps nothing.
    image->SetSprite(Sprite::Create(LeftHalfOpaque()));
    // Mapping a point into the rectangle divides by its width, so zero has to be refused first.
    image->rectTransform()->SetSizeDelta({0, 40});
    EXPECT_FALSE(
        image->gameObject()->AddComponent<AlphaMask>()->IsRaycastLocationValid(At(*image->rectTransform(), 0, 0.5f)));
}

TEST_F(MaskComponentsTest, InvertImageDrawsWithAStencilOfItsMaskDepth) {
    auto* outer = PlaceWith<Image>("Outer", root(), {0, 0}, {200, 200});
    outer->gameObject()->AddComponent<Mask>();
    auto* inner = PlaceWith<Image>("Inner", outer->rectTransform(), {0, 0}, {100, 100});
    Mask* innerMask = inner->gameObject()->AddComponent<Mask>();
    auto* hole = PlaceWith<InvertImage>("Hole", inner->rectTransform(), {0, 0}, {50, 50});
    auto base = std::make_shared<Material>(Shader::Find("UI/Default"));
    hole->SetMaterial(base);

    ASSERT_EQ(hole->maskDepth(), 2);
    std::shared_ptr<Material> stencil = hole->materialForRendering();
    // The stencil settings go on a separate material, so others that use `base` are not changed.
    ASSERT_NE(stencil, base);
    // Each enclosing mask takes one stencil bit: at depth 2 the value is (1 << 2) - 1 = 3. With
    // "not equal" the image draws where the two masks do not both cover, and a write mask of 0
    // leaves the stencil as it was.
    EXPECT_EQ(stencil->GetInt("_Stencil"), 3);
    EXPECT_EQ(stencil->GetInt("_StencilReadMask"), 3);
    EXPECT_EQ(stencil->GetInt("_StencilWriteMask"), 0);
    EXPECT_EQ(stencil->GetInt("_StencilComp"), 6);  // not equal
    // Asking again returns the same material instead of building another.
    EXPECT_EQ(hole->materialForRendering(), stencil);

    // A disabled mask no longer counts: the depth falls to 1 and the value to (1 << 1) - 1 = 1.
    innerMask->SetEnabled(false);
    EXPECT_EQ(hole->materialForRendering()->GetInt("_Stencil"), 1);
    hole->SetMaskable(false);
    EXPECT_EQ(hole->materialForRendering(), base);
    hole->SetMaskable(true);
    hole->gameObject()->AddComponent<Mask>();  // a mask of its own draws it plainly
    EXPECT_EQ(hole->materialForRendering(), base);
}

TEST_F(MaskComponentsTest, PropertyMatMaskFeedsTheMaterialTheImageDrawsWithFromItsSecondFrame) {
    auto* outer = PlaceWith<Image>("Outer", root(), {0, 0}, {200, 200});
    outer->gameObject()->AddComponent<Mask>();
    auto* logo = PlaceWith<InvertImage>("Logo", outer->rectTransform(), {0, 0}, {50, 50});
    // The shader is registered with a "_BlendTex" property so that the material has an offset to
    // feed.
    logo->SetMaterial(std::make_shared<Material>(Shader::Register("UI/Blend", {{"_BlendTex", TextureProperty{}}})));
    auto* feed = logo->gameObject()->AddComponent<PropertyMat_Mask>();
    feed->blendTexOffset = {0.25f, 0.5f};
    // After the first frame the feeder has found its material but not written to it yet.
    Engine::RunFrames(1);
    ASSERT_EQ(feed->material(), logo->materialForRendering());
    EXPECT_EQ(feed->material()->GetTextureOffset("_BlendTex"), Vector2(0, 0));
    Engine::RunFrames(1);
    EXPECT_EQ(feed->material()->GetTextureOffset("_BlendTex"), Vector2(0.25f, 0.5f));
    // The offset goes to the masked copy the image draws with; the image's own material keeps its
    // old one.
    EXPECT_EQ(logo->material()->GetTextureOffset("_BlendTex"), Vector2(0, 0));
}

TEST_F(MaskComponentsTest, SharedMaterialSetterGivesTheSubtreeOneCopyPerMaterialName) {
    auto service = std::make_shared<MaterialSevice>();
    service->Init(std::make_shared<Material>(Shader::Find("Sprites/Default")));
    GameObject* top = GameObject::Create("Reels");
    // Switched off until the subtree is complete, so the setter finds all the sprites and labels
    // when it first runs.
    top->SetActive(false);
    auto* setter = top->AddComponent<SharedMaterialSetter>();
    setter->materialService = service;
    setter->sharedTmpUGUIMaterial = true;

    auto defaultSprite = std::make_shared<Material>();
    // Default sprites are recognised by this name, not by identity: this is a different object
    // from the service's default, and it must still be replaced, while "Glow" stays.
    defaultSprite->name = "Sprites-Default";
    auto own = std::make_shared<Material>();
    own->name = "Glow";
    auto* plain = GameObject::Create("Plain")->AddComponent<SpriteRenderer>();
    auto* glowing = GameObject::Create("Glowing")->AddComponent<SpriteRenderer>();
    plain->SetSharedMaterial(defaultSprite);
    glowing->SetSharedMaterial(own);
    auto font = std::make_shared<Material>(Shader::Find("TMP/Distance Field"));
    // The " (Instance)" ending is dropped, so the shared copy is filed under "Font".
    font->name = "Font (Instance)";
    // A second object with the same name, which has to end up on the same shared copy as the
    // first.
    auto fontCopy = std::make_shared<Material>(*font);
    std::vector<Text*> labels;
    for (const char* name : {"Win", "Bet"}) {
        labels.push_back(PlaceWith<Text>(name, top->transform(), {0, 0}, {10, 10}));
        labels.back()->SetMaterial(labels.size() == 1 ? font : fontCopy);
    }
    plain->transform()->SetParent(top->transform(), false);
    glowing->transform()->SetParent(top->transform(), false);
    // A switched-off label must be reached as well, or it would appear later with a material of
    // its own.
    labels[1]->gameObject()->SetActive(false);

    top->SetActive(true);
    Engine::RunFrames(1);
    EXPECT_EQ(plain->sharedMaterial(), service->defaultMaterial);
    EXPECT_EQ(glowing->sharedMaterial(), own);
    // Checked before the lookups below, because operator[] would add an empty entry for a missing
    // name.
    ASSERT_EQ(service->instanceMaterials.count("Font"), 1u);
    EXPECT_EQ(labels[0]->material(), service->instanceMaterials["Font"]);
    EXPECT_EQ(labels[1]->material(), service->instanceMaterials["Font"]);
}

// A scene's template sets the default sprite material of the scene's one material service, and the
// setter over the reels hands it to their default sprites; with no default to hand out, the sprites
// keep what they had.
TEST_F(MaskComponentsTest, TheSceneTemplatesShareTheContainersOneMaterialService) {
    GameObject* container = GameObject::Create("SlotScene");
    container->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(
        R"(<?xml version="1.0" encoding="utf-8"?>
<InjectMap>
  <BindMaps>
    <BindMap><bind>ZentIoC.IParsable</bind><to>XMLParser</to></BindMap>
  </BindMaps>
  <PrimitiveMaps/>
  <PrimitiveArrayMaps/>
</InjectMap>)")};
    Injector::Release();  // the container of this map, not one an earlier test left
    auto slotSprite = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    slotSprite->name = "SlotSprite";
    GameObject* reels = GameObject::Create("Reels");
    reels->SetActive(false);
    auto* cell = GameObject::Create("Cell")->AddComponent<SpriteRenderer>();
    cell->transform()->SetParent(reels->transform(), false);
    const std::shared_ptr<Material> before = cell->sharedMaterial();
    // The setter picks sprites by this name. Without it the sprite would be passed over anyway and
    // the checks below would prove nothing.
    ASSERT_NE(before->name.find("Sprites-Default"), std::string::npos);

    // No default yet: nothing to hand out.
    reels->AddComponent<SharedMaterialSetter>();
    // This setter was given no service and no default exists yet, so the sprite must keep its
    // material rather than lose it.
    reels->SetActive(true);
    Engine::RunFrames(1);
    EXPECT_EQ(cell->sharedMaterial(), before);

    GameObject* scene = GameObject::Create("Scene");
    scene->SetActive(false);
    // The controller and the setter wake together on one object, and the default must have reached
    // the service by the time the setter hands it out.
    scene->AddComponent<MaterialController>()->defaultMaterial = slotSprite;
    auto* setter = scene->AddComponent<SharedMaterialSetter>();
    // Moved out of the first setter's subtree, so what the sprite gets next comes from the new
    // one.
    cell->transform()->SetParent(scene->transform(), false);
    scene->SetActive(true);
    Engine::RunFrames(1);
    // The test did not set this field, so the service must have come from the container. It is
    // asserted because the lines below read through it.
    ASSERT_TRUE(setter->materialService);
    EXPECT_EQ(setter->materialService, Injector::Get<MaterialSevice>()) << "the container's one service";
    EXPECT_EQ(setter->materialService->GetSpriteSharedMaterial(), slotSprite);
    EXPECT_EQ(cell->sharedMaterial(), slotSprite);
    Object::DestroyImmediate(scene);
    Object::DestroyImmediate(reels);
    // Dropped here so that a later test does not get this container's service and its default
    // material.
    Injector::Release();
    Object::DestroyImmediate(container);
}

}  // namespace
