#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"
#include "bingo/birrolet/client/views/ExpandingBallController.h"
#include "bingo/common/client/views/TextureManager.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/CameraShake.h"
#include "engine/tests/EngineTestSupport.h"

#include "ui/effects/SequenceController.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using Korvane::Bingo::Birrolet::BonusStickTextureEffect;
using Korvane::Bingo::Client::TextureManager;

namespace {

// Two frames of the clock to one of the effect.
class StickEffect : public enginetest::EngineFixture {
protected:
    StickEffect() : EngineFixture(1.0f / 48) {}
    void SetUp() override {
        EngineFixture::SetUp();
        TextureManager& textures = TextureManager::Create();
        textures.AddTextureGroup("Hit", "Hit", 3);
        textures.AddTextureGroup("Empty", "Empty", 0);
    }
    void TearDown() override {
        TextureManager::OnDestory();
        EngineFixture::TearDown();
    }
    BonusStickTextureEffect* Make(const std::string& group) {
        GameObject* holder = GameObject::Create("ExpandEffect");
        auto* effect = holder->AddComponent<BonusStickTextureEffect>();
        effect->m_sTextureName = group;
        holder->SetActive(false);
        return effect;
    }
    // Clock frames until the effect has hidden itself, at most 100.
    static int FramesToEnd(const BonusStickTextureEffect& effect) {
        for (int frames = 0; frames < 100; ++frames) {
            if (!effect.IsPlaying()) return frames;
            engine::Engine::Tick();
        }
        return -1;
    }
};

}  // namespace

// One pass through its group at 24 frames a second, then it hides; locked, it holds its frame
// for as long as the lock lasts and then plays the rest.
TEST_F(StickEffect, PlaysItsGroupOnceAndHoldsItsFrameWhileLocked) {
    BonusStickTextureEffect* effect = Make("Hit");
    effect->PlayEffect();
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->iTextureNumber(), 3);
    for (int i = 0; i < 3; ++i) engine::Engine::Tick();
    EXPECT_EQ(effect->iTexture(), 1);
    EXPECT_FLOAT_EQ(effect->NormalTime(), 1.0f / 3);
    effect->m_IsLock = true;
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(effect->iTexture(), 1);
    EXPECT_TRUE(effect->IsPlaying());
    effect->m_IsLock = false;
    EXPECT_EQ(FramesToEnd(*effect), 4);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->iTexture(), 0);

    // Played again it starts over from its first frame.
    effect->PlayEffect();
    EXPECT_EQ(FramesToEnd(*effect), 7);
    effect->PlayEffect();
    effect->FinishEffect();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

// A group without frames, or one the registry does not hold, ends at the first step.
TEST_F(StickEffect, AGroupWithoutFramesEndsAtItsFirstStep) {
    for (const char* group : {"Empty", "Missing"}) {
        BonusStickTextureEffect* effect = Make(group);
        effect->PlayEffect();
        EXPECT_EQ(FramesToEnd(*effect), 3) << group;
        EXPECT_FALSE(effect->gameObject()->activeSelf()) << group;
    }
}

// The presenter answers its sequence alone: the big ball hides when it wakes, shows and the
// burning ball shakes and swells to 1.25 as the sequence starts shaking, and the big ball hides
// again when the sequence completes. Other callbacks change nothing.
namespace {
class ExpandingBallPresenter : public enginetest::EngineFixture {};
}  // namespace

TEST_F(ExpandingBallPresenter, FollowsItsSequence) {
    GameObject* root = GameObject::Create("ExpandingBall");
    root->SetActive(false);
    GameObject* effect = GameObject::Create("Effect");
    effect->transform()->SetParent(root->transform());
    auto* sequence = effect->AddComponent<SequenceController>();
    sequence->isAutoPlay = false;
    GameObject* big = GameObject::Create("BigBall");
    GameObject* burning = GameObject::Create("Burning");
    auto* presenter = root->AddComponent<Korvane::Bingo::Birrolet::ExpandingBallController>();
    presenter->m_ExpandingBallEffect = sequence;
    presenter->BigBall = big;
    presenter->BurningObject = burning;
    presenter->ShakeStrength = 6;
    root->SetActive(true);
    EXPECT_FALSE(big->activeSelf());
    for (const char* info : {"", "ShowTheBigBall", "BigBallBottoming", "EndShaking"})
        sequence->CallBackFromAnimationEvent(info);
    EXPECT_FALSE(big->activeSelf());
    EXPECT_EQ(burning->GetComponent<engine::CameraShake>(), nullptr);

    sequence->CallBackFromAnimationEvent("StartShaking");
    EXPECT_TRUE(big->activeSelf());
    const auto* shaker = burning->GetComponent<engine::CameraShake>();
    ASSERT_NE(shaker, nullptr);
    EXPECT_FLOAT_EQ(shaker->amount, 6.0f);
    EXPECT_FLOAT_EQ(shaker->secondsLeft(), 0.96f);
    for (int i = 0; i < 4; ++i) engine::Engine::Tick();
    EXPECT_FLOAT_EQ(burning->transform()->localScale().x, 1.25f);
    sequence->Art_CallComplete();
    EXPECT_FALSE(big->activeSelf());
    EXPECT_FALSE(presenter->IsPlayingExpandingBallEffect());
}
