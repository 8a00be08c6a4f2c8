/*
 * Runs the material and light effects inside a ticking engine: the cases build objects, step
 * frames or game seconds, then read back material properties, positions, tween counts or hit
 * results. Components whose fields must be ready at start sit on an inactive object that is
 * switched on once they are set. The sweep cases rest on one rule: LightSweepManager hands out a
 * single copy per source material, the sweeps animate that copy, and the swappers move their
 * sibling from the source to it.
 */
#include "ui/effects/GraphicOfLSM.h"
#include "ui/effects/InvertMask.h"
#include "ui/effects/LightSweep.h"
#include "ui/effects/LightSweepManager.h"
#include "ui/effects/MaterialOffSetLoopView.h"
#include "ui/effects/MaterialSevice.h"
#include "ui/effects/ParticleSystemOfLSM.h"
#include "ui/effects/PuzzleShaderSetter.h"
#include "ui/effects/RendererOfLSM.h"
#include "ui/effects/SliderLight.h"
#include "ui/effects/TMPOfLSM.h"
#include "ui/effects/UguiFx.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class MaterialEffectsTest : public enginetest::UiFixture {};

TEST_F(MaterialEffectsTest, OffsetLoopGrowsOneStepPerPhysicsStep) {
    GameObject* object = GameObject::Create("Belt");
    object->SetActive(false);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Sprites/Default")));
    auto* loop = object->AddComponent<MaterialOffSetLoopView>();
    loop->shaderPropertyName = "_MainTex";
    loop->offSetStep = {0.01f, 0};
    object->SetActive(true);
    Engine::RunFrames(100);  // one fixed step per frame
    // 100 steps of 0.01 add up to 1.0. The offset is expected unwrapped at 1, and the tolerance
    // absorbs the rounding of 100 float additions.
    EXPECT_NEAR(sprite->material()->GetTextureOffset("_MainTex").x, 1.0f, 1e-4f);
}

TEST_F(MaterialEffectsTest, PuzzleSetterWritesTheSpriteRectWhenTheSpriteChanges) {
    auto* image = PlaceWith<Image>("Piece", root(), {0, 0}, {10, 10});
    auto material = std::make_shared<Material>(Shader::Find("UI/Puzzle"));
    image->SetMaterial(material);
    auto sheet = std::make_shared<Texture2D>(512, 256);
    image->SetSprite(std::make_shared<Sprite>("a", sheet, Rect{10, 20, 30, 40}));
    image->gameObject()->AddComponent<ImagePuzzleShaderSetter>();
    Engine::RunFrames(2);
    EXPECT_EQ(material->GetInt("_TOTALWIDTH"), 512);
    // The border is packed as x, x + width, y, y + height: Rect{10, 20, 30, 40} gives 10, 10 + 30
    // = 40, 20 and 20 + 40 = 60.
    EXPECT_EQ(material->GetVector("_Border"), Vector4(10, 40, 20, 60));
    // No call tells the setter about the new sprite; it has to notice the change by itself within
    // one tick and write to the same material.
    image->SetSprite(std::make_shared<Sprite>("b", sheet, Rect{0, 0, 5, 5}));
    Engine::Tick();
    EXPECT_EQ(material->GetVector("_Border"), Vector4(0, 5, 0, 5));
}

TEST_F(MaterialEffectsTest, SharedMaterialsAreCopiedOncePerName) {
    MaterialSevice service;
    auto first = std::make_shared<Material>(Shader::Find("TMP/Distance Field"));
    auto second = std::make_shared<Material>(Shader::Find("TMP/Bitmap"));
    std::shared_ptr<Material> copy = service.GetTMPSharedMaterial("Font", first);
    EXPECT_NE(copy, first);
    // The name alone is the key: the second material has another shader, yet the copy made from
    // the first comes back.
    EXPECT_EQ(service.GetTMPSharedMaterial("Font", second), copy);
    // Mesh and TMP lookups share one store, so a name used for one is taken for the other too.
    EXPECT_EQ(service.GetMeshMaterial("Font", second), copy);
}

TEST_F(MaterialEffectsTest, InvertMaskPassesTouchesOnlyOutsideItsRectangle) {
    auto* mask = PlaceWith<InvertMask>("Hole", root(), {0, 0}, {100, 100});
    const Rect r = mask->rectTransform()->worldRect();
    const Vector2 inside{r.x + r.width / 2, r.y + r.height / 2};
    EXPECT_FALSE(mask->IsRaycastLocationValid(inside));
    EXPECT_TRUE(mask->IsRaycastLocationValid({r.x - 10, r.y - 10}));
    // A disabled mask rejects nothing, so the centre point refused above is now accepted.
    mask->SetEnabled(false);
    EXPECT_TRUE(mask->IsRaycastLocationValid(inside));
}

TEST_F(MaterialEffectsTest, SlidingLightsOfOneNameShareTheirTween) {
    auto make = [] {
        // Both lights get the same object name, which is what ties their tweens together at Stop.
        GameObject* object = GameObject::Create("Shine");
        object->AddComponent<SpriteRenderer>();
        auto* light = object->AddComponent<SliderLight>();
        light->LightRender = object->GetComponent<SpriteRenderer>();
        light->Infos = {SliderLight::Info{Color(1, 1, 0, 1), 2, {}, 0, 0}};
        return light;
    };
    SliderLight* a = make();
    SliderLight* b = make();
    Engine::Tick();
    a->Play();
    b->Play();
    EXPECT_FLOAT_EQ(a->Duration, 2);
    // 1.5 s lies inside the 2 s duration given in Infos, so the tweens of both lights are still
    // running.
    Engine::RunFor(1.5);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 2);
    a->Stop();
    // Only a is stopped, yet b's tween ends as well, since stopping goes by the shared name.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_FALSE(a->GetComponent<SpriteRenderer>()->enabled());
}

TEST_F(MaterialEffectsTest, OlderSweepMovesItsParticlesWithTheLight) {
    GameObject* object = GameObject::Create("Sweep");
    object->AddComponent<SpriteRenderer>();
    auto* sweep = object->AddComponent<LightSweep>();
    sweep->Set(-1);
    sweep->Play();  // no light renderer: nothing
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    GameObject* particles = GameObject::Create("P1");
    particles->transform()->SetParent(object->transform(), false);
    sweep->p1 = particles->AddComponent<ParticleSystem>();
    sweep->LightRender = object->GetComponent<SpriteRenderer>();
    sweep->StartOffSet = {0, 0};
    sweep->TargetOffSet = {1, 0};
    sweep->Duration = 2;
    Engine::Tick();
    sweep->Play();
    Engine::RunFor(1);  // halfway: the second formula
    EXPECT_NEAR(particles->transform()->localPosition().x, -4, 1e-3f);
    EXPECT_NEAR(particles->transform()->localPosition().y, 0.2f + 7.5f, 1e-3f);
    sweep->Stop();
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(MaterialEffectsTest, SweepsWriteOnlyTheirSharedCopy) {
    using namespace Game::LightSweep;
    auto source = std::make_shared<Material>(Shader::Find("Sweep"));
    source->name = "Gold";
    GameObject* root = GameObject::Create("Sweeps");
    root->SetActive(false);
    auto* manager = root->AddComponent<LightSweepManager>();
    GameObject* child = GameObject::Create("GoldSweep");
    child->transform()->SetParent(root->transform(), false);
    auto* sweep = child->AddComponent<LightSweepComponent>();
    sweep->_material = source;
    sweep->_basicSweepSetting.To = {1, 0};
    sweep->_basicSweepSetting.Duration = 1;
    sweep->_sweepSetting.To = {0, 2};  // Duration 0: never plays
    root->SetActive(true);

    std::shared_ptr<Material> shared = manager->GetSharedMaterial(source);
    EXPECT_NE(shared, source);
    // Asking again with the same source returns the same copy; a fresh clone per call would leave
    // renderers on materials that no sweep writes to.
    EXPECT_EQ(manager->GetSharedMaterial(source), shared);
    EXPECT_EQ(shared->name, "Gold(Clone)");
    Engine::RunFrames(3);
    manager->Play(shared);
    Engine::RunFrames(2);
    EXPECT_GT(shared->GetFloat("_LightSweepUVX"), 0);
    // The second setting aims at y = 2 but its Duration stays 0, so this property must not move.
    EXPECT_FLOAT_EQ(shared->GetFloat("_LightSweepUVY2"), 0);
    EXPECT_FLOAT_EQ(source->GetFloat("_LightSweepUVX"), 0);
}

// Each swapper puts the shared copy on its sibling when the object starts and then leaves.
template <class Swapper, class Sibling>
void AddSwapped(GameObject* object, const std::shared_ptr<Material>& material) {
    // The sibling is added first, already holding the source material, so the swapper finds both
    // when it starts.
    auto* sibling = object->AddComponent<Sibling>();
    // Graphics and renderers have different setters. With if constexpr the branch not chosen is
    // never instantiated, so a sibling type needs only its own setter.
    if constexpr (std::is_base_of_v<Graphic, Sibling>)
        sibling->SetMaterial(material);
    else
        sibling->SetSharedMaterial(material);
    object->AddComponent<Swapper>();
}

TEST_F(MaterialEffectsTest, SwappersPutTheSweepsSharedCopyOnTheirSiblingOnce) {
    using namespace Game::LightSweep;
    auto source = std::make_shared<Material>(Shader::Find("Sweep"));
    source->name = "Silver";
    GameObject* root = GameObject::Create("Sweeps");
    root->SetActive(false);
    auto* manager = root->AddComponent<LightSweepManager>();
    root->AddComponent<LightSweepComponent>()->_material = source;
    root->SetActive(true);
    const std::shared_ptr<Material> shared = manager->GetSharedMaterial(source);

    // The instantiations of AddSwapped share one signature, so a plain function pointer lets a
    // single loop cover all four pairs.
    struct Case {
        const char* name;
        void (*add)(GameObject*, const std::shared_ptr<Material>&);
    } cases[] = {
        {"graphic", &AddSwapped<GraphicOfLSM, Image>},
        {"label", &AddSwapped<TMPOfLSM, Text>},
        {"renderer", &AddSwapped<RendererOfLSM, SpriteRenderer>},
        {"particles", &AddSwapped<ParticleSystemOfLSM, ParticleSystemRenderer>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name);
        c.add(object, source);
        const size_t withSwapper = object->GetComponents<Component>().size();
        Engine::RunFrames(2);
        // Image and Text are found as Graphic, the other two as Renderer, so one lookup fills this
        // in; if neither did, the null would fail the comparison below.
        std::shared_ptr<Material> drawn;
        if (auto* graphic = object->GetComponent<Graphic>()) drawn = graphic->material();
        if (auto* renderer = object->GetComponent<Renderer>()) drawn = renderer->sharedMaterial();
        EXPECT_EQ(drawn, shared);
        EXPECT_EQ(object->GetComponents<Component>().size(), withSwapper - 1) << "the swapper is gone";
        Object::DestroyImmediate(object);
    }
    Object::DestroyImmediate(root);
}

}  // namespace

namespace {

TEST_F(MaterialEffectsTest, EffectSwitchPutsTheNamedMaterialOnAndTakesItOffAgain) {
    GameObject* panel = Place("Locked", root(), {0, 0}, {100, 100})->gameObject();
    auto* icon = PlaceWith<Image>("Icon", panel->transform(), {0, 0}, {10, 10});
    auto* fx = panel->AddComponent<UguiFx>();
    // The effect is set on the panel but has to reach the icon, a child of it, by the next tick.
    fx->SetFx(UguiFxName::Gray);
    Engine::Tick();
    ASSERT_NE(icon->material(), nullptr);
    EXPECT_EQ(icon->material()->name, "UIGray");
    fx->SetFx(UguiFxName::None);
    Engine::Tick();
    // The icon was given no material at first, so taking the effect off must bring back null, not
    // some default material.
    EXPECT_EQ(icon->material(), nullptr);
}

}  // namespace
