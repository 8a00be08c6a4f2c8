#include "bingo/halvane/client/views/BunusBarShineTween.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using Korvane::Bingo::Halvane::BunusBarShineTween;

namespace {

class HalvaneBarShine : public enginetest::EngineFixture {
protected:
    HalvaneBarShine() : EngineFixture(0.25f, 0.25f) {}
    // The shine's value after each of `frames` frames.
    std::vector<float> Sweep(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Engine::Tick();
            values.push_back(material->GetFloat("_ShinePrecent"));
        }
        return values;
    }
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

}  // namespace

// Down from 100 over its second, up again over the next, frame by frame; disabled, it rests at 0.
TEST_F(HalvaneBarShine, SweepsDownThenUpEachOverItsTimeAndRestsWhenDisabled) {
    GameObject* bar = GameObject::Create("Bar");
    bar->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto* shine = bar->AddComponent<BunusBarShineTween>();
    EXPECT_EQ(Sweep(8), (std::vector<float>{75, 50, 25, 0, 25, 50, 75, 100}));
    shine->SetEnabled(false);
    EXPECT_FLOAT_EQ(material->GetFloat("_ShinePrecent"), 0);
    EXPECT_TRUE(shine->isUp);
    EXPECT_FLOAT_EQ(shine->currentPrecent, 0);
}

// Without a material it says so and turns itself off; a sweep of no length flips every frame.
TEST_F(HalvaneBarShine, WithoutAMaterialItTurnsOffAndASweepOfNoLengthEndsAtOnce) {
    auto* lost = GameObject::Create("Bare")->AddComponent<BunusBarShineTween>();
    Engine::Tick();
    EXPECT_FALSE(lost->enabled());

    GameObject* bar = GameObject::Create("Bar");
    bar->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto* shine = bar->AddComponent<BunusBarShineTween>();
    shine->ShineSpeedTime = 0;
    EXPECT_EQ(Sweep(3), (std::vector<float>{0, 100, 0}));
}
