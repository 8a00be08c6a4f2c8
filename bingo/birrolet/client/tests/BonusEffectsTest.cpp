#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"
#include "bingo/common/client/views/TextureManager.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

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
