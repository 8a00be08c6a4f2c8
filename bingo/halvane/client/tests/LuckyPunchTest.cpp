#include "bingo/halvane/client/views/LuckyPunchCharacterController.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using Korvane::Bingo::Halvane::LuckyPunchCharacterController;
using Move = LuckyPunchCharacterController::ELuckyPunchCharacterAnimation;

namespace {

constexpr float kFrame = 1.0f / 64;

class LuckyPunchCharacter : public enginetest::EngineFixture {
protected:
    LuckyPunchCharacter() : EngineFixture(kFrame, kFrame) {}
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* boxer = GameObject::Create("LuckyPunchCharacter");
        clips = boxer->AddComponent<Animation>();
        // The idles loop; the moves play once and hand back to the idle.
        for (Move m : {Move::Idle, Move::Idle_combat, Move::Squint_Loop}) AddClip(m, 1.0f, WrapMode::Loop);
        for (Move m : {Move::HookUp_R, Move::Squint_Start, Move::Squint_End}) AddClip(m, 0.5f, WrapMode::Clamp);
        particle = GameObject::Create("SquintParticle");
        particle->transform()->SetParent(boxer->transform());
        character = boxer->AddComponent<LuckyPunchCharacterController>();
        character->m_SquintParticle = particle;
        Engine::RunFrames(1);
    }
    void AddClip(Move m, float length, WrapMode wrap) {
        const char* name = LuckyPunchCharacterController::ClipName(m);
        clips->AddClip(std::make_shared<AnimationClip>(name, length, wrap), name);
    }
    bool Plays(Move m) const { return clips->IsPlaying(LuckyPunchCharacterController::ClipName(m)); }

    Animation* clips = nullptr;
    GameObject* particle = nullptr;
    LuckyPunchCharacterController* character = nullptr;
};

}  // namespace

// At rest it idles without its particle; a ready punch turns the idle into the stance and back.
TEST_F(LuckyPunchCharacter, IdlesInTheStanceThatMatchesTheReadyPunch) {
    EXPECT_TRUE(Plays(Move::Idle));
    EXPECT_FALSE(particle->activeSelf());
    character->SetIsReadyLuckyPunch(true);
    EXPECT_TRUE(Plays(Move::Idle_combat));
    // The same value again restarts nothing.
    Engine::RunFor(0.25);
    character->PlayAnimation(Move::Squint_End);
    character->SetIsReadyLuckyPunch(true);
    EXPECT_TRUE(Plays(Move::Squint_End));
    character->SetIsReadyLuckyPunch(false);
    EXPECT_TRUE(Plays(Move::Idle));
}

// A squint goes on into its loop until it ends; a changed stance during the loop switches to the
// idle of the new value. The punch shows the particle, the squint's end hides it, and each
// finished move falls back to the idle.
TEST_F(LuckyPunchCharacter, SquintLoopsUntilItEndsAndEveryFinishedMoveReturnsToTheIdle) {
    character->StartPlaySquint();
    EXPECT_TRUE(particle->activeSelf());
    Engine::RunFor(0.5 + 2 * kFrame);
    EXPECT_TRUE(Plays(Move::Squint_Loop));
    EXPECT_EQ(character->CurrentPlayingAnimation(), Move::Squint_Loop);
    EXPECT_TRUE(particle->activeSelf());
    Engine::RunFor(3);
    EXPECT_TRUE(Plays(Move::Squint_Loop));

    character->SetIsReadyLuckyPunch(true);
    EXPECT_TRUE(Plays(Move::Idle_combat));
    EXPECT_FALSE(particle->activeSelf());

    character->PlayLuckyPunch();
    EXPECT_TRUE(Plays(Move::HookUp_R));
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_TRUE(character->IsplayingLuckyPunch());
    Engine::RunFor(0.5 + 2 * kFrame);
    EXPECT_TRUE(Plays(Move::Idle_combat));
    EXPECT_FALSE(particle->activeSelf());

    character->SetIsReadyLuckyPunch(false);
    character->StartPlaySquint();
    character->PlayAnimation(Move::Squint_End);
    EXPECT_FALSE(particle->activeSelf());
    Engine::RunFor(0.5 + 2 * kFrame);
    EXPECT_TRUE(Plays(Move::Idle));
}
