#include "bingo/halvane/client/views/BonusBattleCharacterLosePlayFall.h"
#include "bingo/halvane/client/views/BonusCharacter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using Korvane::Bingo::Halvane::BonusBattleCharacterLosePlayFall;
using Korvane::Bingo::Halvane::BonusCharacter;

namespace {

constexpr float kStep = 1.0f / 64;

class BattleFighters : public enginetest::EngineFixture {
protected:
    BattleFighters() : EngineFixture(kStep, kStep) {}
    // The clips the boxer's source plays now, by name.
    static std::vector<std::string> Heard(const AudioSource& source) {
        std::vector<std::string> names;
        for (const auto& clip : source.oneShotClips()) names.push_back(clip->name());
        return names;
    }
};

}  // namespace

// Each punch sounds 0.3 s after its move: a miss, a hit, a critical hit, the knock-out of a
// defeated boss, and the boxer's own blow on the last move of a lost level.
TEST_F(BattleFighters, EachPunchSoundsItsKindAMomentAfterTheMove) {
    GameObject* boxer = GameObject::Create("Boxer");
    auto* sounds = boxer->AddComponent<BonusCharacter>();
    auto clip = [](const char* name) { return AudioClip::Create(name, 2 * 44100, 2, 44100); };
    sounds->Sound_BonusHitMiss = clip("Miss");
    sounds->Sound_BonusHit01 = clip("Hit01");
    sounds->Sound_BonusHit02 = clip("Hit02");
    sounds->Sound_BonusHit03 = clip("Hit03");
    sounds->Sound_BonusHitOutclass = clip("Outclass");
    Engine::RunFrames(1);
    const AudioSource& source = *boxer->GetComponent<AudioSource>();
    const struct {
        bool miss, lastOfFinal, defeat, critical;
        std::vector<std::string> heard;
    } cases[] = {
        {true, false, false, false, {"Miss"}},
        {false, false, false, false, {"Hit01"}},
        {false, false, true, true, {"Hit03"}},
        {false, true, true, false, {"Outclass"}},
        {false, true, false, false, {"Hit02"}},
        {true, true, false, false, {"Miss", "Hit02"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard.front());
        sounds->PlaySound(c.miss, c.lastOfFinal, c.defeat, c.critical);
        Engine::RunFor(0.3 - 2 * kStep);
        EXPECT_TRUE(Heard(source).empty());
        Engine::RunFor(3 * kStep);
        EXPECT_EQ(Heard(source), c.heard);
        Engine::RunFor(2.5);
    }
}

// The loser shakes a unit either side of where it stood and sinks ten units each tenth of a
// second; stopped it stays there, and a reset puts it back.
TEST_F(BattleFighters, TheLoserShakesAndSinksUntilStoppedAndAResetPutsItBack) {
    GameObject* boss = GameObject::Create("Boss");
    boss->transform()->SetPosition({200, 0, 0});
    auto* fall = boss->AddComponent<BonusBattleCharacterLosePlayFall>();
    Engine::RunFrames(1);
    fall->m_IsLose = true;
    std::vector<float> xs;
    float lastZ = 0;
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(enginetest::PumpUntil([&] { return boss->transform()->position().z < lastZ - 5; }, 10));
        lastZ = boss->transform()->position().z;
        xs.push_back(boss->transform()->position().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{201, 199, 201, 199}));
    EXPECT_FLOAT_EQ(lastZ, -40);
    fall->m_IsLose = false;
    Engine::RunFor(1);
    EXPECT_FLOAT_EQ(boss->transform()->position().z, -40);
    fall->Reset();
    EXPECT_FLOAT_EQ(boss->transform()->position().x, 200);
    EXPECT_FLOAT_EQ(boss->transform()->position().z, 0);
    EXPECT_FALSE(fall->m_IsLose);
}
