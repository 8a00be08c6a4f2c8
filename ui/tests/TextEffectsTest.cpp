#include "ui/effects/AddAnimNumber.h"

#include "engine/render/Material.h"
#include "engine/tests/UiTestSupport.h"

using namespace engine;

namespace {

class TextEffectsTest : public enginetest::UiFixture {};

TEST_F(TextEffectsTest, CountingShowsWholeNumbersWhileSwitchedOn) {
    auto* label = PlaceWith<Text>("Reward", root(), {0, 0}, {100, 30});
    auto* counter = label->gameObject()->AddComponent<AddAnimNumber>();
    counter->text = label;
    counter->speed = 3;
    counter->SetAddNumBool("True");
    Engine::Tick();
    EXPECT_EQ(label->text(), "");
    counter->SetAddNumBool("true");
    Engine::RunFrames(3);  // 0.75, 1.5, 2.25
    EXPECT_EQ(label->text(), "2");
    counter->SetAddNumBool("false");
    Engine::RunFrames(4);
    EXPECT_EQ(label->text(), "2");
}

TEST_F(TextEffectsTest, SharedSweepReachesEveryLabelOnTheMaterialAndOwnSweepOnlyItsLabel) {
    auto shared = std::make_shared<Material>(Shader::Find("TMP/Sweep"));
    auto* a = PlaceWith<Text>("A", root(), {0, 0}, {100, 30});
    auto* b = PlaceWith<Text>("B", root(), {0, 40}, {100, 30});
    auto* c = PlaceWith<Text>("C", root(), {0, 80}, {100, 30});
    for (Text* t : {a, b, c}) t->SetMaterial(shared);
    a->gameObject()->AddComponent<TMP_LightSweepSetter>()->mainPercentage = 0.5f;
    Engine::Tick();
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_MainPercentage"), 0.5f);
    c->gameObject()->AddComponent<TMP_UGUI_LightSweepSetter>()->mainPercentage = 0.9f;
    Engine::Tick();
    EXPECT_FLOAT_EQ(c->material()->GetFloat("_MainPercentage"), 0.9f);
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_MainPercentage"), 0.5f);
}

}  // namespace
