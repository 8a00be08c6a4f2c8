/*
 * Checks a fixed-size object pool and the two colour groups, one for UI images and one for
 * world-space sprites, labels and text meshes. The pool is filled by Init and then only counts
 * down, until its count is reset. A colour group gathers its members when the component is added
 * and again on Reset, so the order in which children and component are created decides who is
 * coloured. Tweens set their start colour at once and need engine time to reach the end.
 */
#include "ui/effects/ImageColorGroup.h"
#include "ui/effects/SpriteColorGroup.h"
#include "ui/widgets/PoolManager.h"

#include "engine/render/TextMesh.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class PoolAndColorTest : public enginetest::UiFixture {};

TEST_F(PoolAndColorTest, PoolHandsOutFromTheTopAndNeverGrows) {
    auto* pool = GameObject::Create("Coins")->AddComponent<PoolManager>();
    GameObject* coin = GameObject::CreateTemplate("Coin");
    // The template and the size are set first, because Init builds the instances from them.
    pool->m_instant = coin;
    pool->m_allCount = 3;
    pool->Init();
    Engine::Tick();
    EXPECT_FALSE(pool->m_inGOs[0]->activeSelf());
    std::vector<GameObject*> taken;
    // The count falls from 3 to 0 and serves as the index, so the objects come out as 2, 1, 0.
    for (int i = 0; i < 3; ++i) taken.push_back(pool->CreatGOs());
    EXPECT_EQ(taken,
              (std::vector<GameObject*>{pool->m_inGOs[2].Get(), pool->m_inGOs[1].Get(), pool->m_inGOs[0].Get()}));
    EXPECT_EQ(pool->m_count, 0);
    // An empty pool returns null instead of making a fourth object, so callers must check the
    // result.
    EXPECT_EQ(pool->CreatGOs(), nullptr);
    EXPECT_FALSE(pool->m_inGOs[2]->activeSelf());  // shown only after the wait
    Engine::Tick();
    EXPECT_TRUE(pool->m_inGOs[2]->activeSelf());
    // Does not give the slots back: the count stays at 0 until ResetGosCount.
    pool->RemoveGOs();
    EXPECT_EQ(pool->m_count, 0);
    pool->ResetGosCount();
    EXPECT_EQ(pool->m_count, 3);
    EXPECT_TRUE(pool->m_inGOs[2]->activeSelf());  // counting again hides nothing
    Object::DestroyImmediate(coin);
}

TEST_F(PoolAndColorTest, ANewColourTweenStopsTheOldOneSilently) {
    GameObject* group = Place("Group", root(), {0, 0}, {100, 100})->gameObject();
    auto* a = PlaceWith<Image>("A", group->transform(), {0, 0}, {10, 10});
    auto* colors = group->AddComponent<ImageColorGroup>();
    // Added after the component, so the group misses it until Reset gathers the members again.
    auto* b = PlaceWith<Image>("B", group->transform(), {0, 0}, {10, 10});
    EXPECT_EQ(colors->allGraphic.size(), 1u);  // collected at creation
    colors->Reset();
    ASSERT_EQ(colors->allGraphic.size(), 2u);

    int first = 0, second = 0;
    colors->SetColorTween(Color::black(), Color::white(), 1, [&first] { ++first; });
    Engine::Tick();
    colors->SetColorTween(Color(1, 0, 0, 1), Color(0, 0, 1, 1), 0.5f, [&second] { ++second; });
    // The new start colour shows before any frame has run.
    EXPECT_FLOAT_EQ(a->color().r, 1);
    // Long enough for the one-second tween to have ended too, so its count staying at 0 proves it
    // was stopped, not merely late.
    Engine::RunFor(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(b->color().b, 1);
    colors->SetFade(0.25f);
    EXPECT_FLOAT_EQ(a->color().a, 0.25f);
    // A fade changes alpha alone and keeps the colour the tween ended on.
    EXPECT_FLOAT_EQ(a->color().b, 1);
}

// The world-space group tweens its sprites and labels the same way; its plain text meshes take the
// start colour and fades but are not tweened.
TEST_F(PoolAndColorTest, ASpriteGroupColoursAndFadesItsSpritesAndLabels) {
    GameObject* group = GameObject::Create("Sprites");
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    a->transform()->SetParent(group->transform());
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    label->transform()->SetParent(group->transform());
    auto* mesh = GameObject::Create("Mesh")->AddComponent<TextMesh>();
    mesh->transform()->SetParent(group->transform());
    mesh->gameObject()->SetActive(false);  // inactive members are collected too
    auto* colors = group->AddComponent<SpriteColorGroup>();
    // Each kind of member goes to its own list, and the fatal checks stop here if one was missed.
    ASSERT_EQ(colors->allRenderers.size(), 1u);
    ASSERT_EQ(colors->allTMP.size(), 1u);
    ASSERT_EQ(colors->allTM.size(), 1u);
    int done = 0;
    colors->SetColorTween(Color::black(), Color(0, 1, 0, 1), 0.5f, [&done] { ++done; });
    EXPECT_FLOAT_EQ(a->color.g, 0);
    EXPECT_FLOAT_EQ(mesh->color.g, 0);
    Engine::RunFor(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(a->color.g, 1);
    EXPECT_FLOAT_EQ(label->color().g, 1);
    EXPECT_FLOAT_EQ(mesh->color.g, 0);  // the start colour stays
    // Like the colour tween, the fade tween passes over the text mesh, whose alpha is still 1
    // below.
    colors->SetFadeTween(0.5f, 0.5f);
    Engine::RunFor(1);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
    EXPECT_FLOAT_EQ(label->color().a, 0.5f);
    EXPECT_FLOAT_EQ(mesh->color.a, 1);
    EXPECT_FLOAT_EQ(a->color.g, 1);
    // The immediate setter, unlike the tweens, reaches all three kinds.
    colors->SetFade(0.25f);
    EXPECT_FLOAT_EQ(a->color.a, 0.25f);
    EXPECT_FLOAT_EQ(label->color().a, 0.25f);
    EXPECT_FLOAT_EQ(mesh->color.a, 0.25f);
    colors->SetColor(Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(mesh->color.r, 1);
    EXPECT_FLOAT_EQ(label->color().r, 1);
}

// A group whose scene lists its members leaves later children alone until it is reset.
TEST_F(PoolAndColorTest, AManuallyListedSpriteGroupTakesNewChildrenOnlyOnReset) {
    GameObject* group = GameObject::Create("Listed");
    auto* colors = group->AddComponent<SpriteColorGroup>();
    // Set after the component's own gathering, which found no children, so the group starts out
    // empty.
    colors->referenceByManual = true;
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    label->transform()->SetParent(group->transform());
    colors->SetColor(Color::black());
    // Red still at 1 shows that black never reached the label; after Reset the same call brings it
    // to 0.
    EXPECT_FLOAT_EQ(label->color().r, 1);
    colors->Reset();
    colors->SetColor(Color::black());
    EXPECT_FLOAT_EQ(label->color().r, 0);
}

}  // namespace
