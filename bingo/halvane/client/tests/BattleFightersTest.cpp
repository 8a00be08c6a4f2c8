#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattleBoardController.h"
#include "bingo/halvane/client/views/BonusBattleCharacterLosePlayFall.h"
#include "bingo/halvane/client/views/BonusCharacter.h"
#include "bingo/halvane/client/views/BonusDamegeEffectText.h"
#include "bingo/halvane/client/views/Bonus_LightPointController.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using Korvane::Bingo::Client::PBController;
using Korvane::Bingo::Common::CustomTweenPositionMove;
using Korvane::Bingo::Common::CustomTweenScale;
using Korvane::Bingo::Halvane::BingoAudioManager;
using Korvane::Bingo::Halvane::Bonus_LightPointController;
using Korvane::Bingo::Halvane::BonusBattleBoardController;
using Korvane::Bingo::Halvane::BonusBattleCharacterLosePlayFall;
using Korvane::Bingo::Halvane::BonusCharacter;
using Korvane::Bingo::Halvane::BonusDamegeEffectText;

namespace {

constexpr float kStep = 1.0f / 64;

class BattleFighters : public enginetest::EngineFixture {
protected:
    BattleFighters() : EngineFixture(kStep, kStep) {}
    void TearDown() override {
        PBController::SetMachineLock(false);
        EngineFixture::TearDown();
    }
    // A damage-number template as the bonus scene has it: falling 500 up against 5,000 down onto
    // a floor 100 below, then half a second to the board; a critical one swells from nothing.
    static GameObject* TextTemplate(bool critical) {
        GameObject* text = GameObject::Create(critical ? "CriticalDamageText" : "DamageText");
        text->SetActive(false);
        auto* label = text->AddComponent<TextMesh>();
        auto* move = text->AddComponent<CustomTweenPositionMove>();
        move->m_LimitTime = 0.5f;
        move->SetEnabled(false);
        auto* number = text->AddComponent<BonusDamegeEffectText>();
        number->m_Text = label;
        number->grivate = 5000;
        number->speedX = 0;
        number->floorZ = -100;
        number->m_Finalmove = move;
        if (critical) {
            auto* swell = text->AddComponent<CustomTweenScale>();
            swell->m_LimitTime = 0.3f;
            swell->m_TargetValue = Vector3::one();
            swell->SetEnabled(false);
            number->m_NotFallScale = swell;
        }
        return text;
    }
    // The battle effects playing now, by name.
    static std::vector<std::string> Heard(const BingoAudioManager& player) {
        std::vector<std::string> names;
        for (const auto& clip : player.PlayingEffects()) names.push_back(clip->name());
        return names;
    }
};

}  // namespace

// Each punch sounds 0.3 s after its move: a miss, a hit, a critical hit, the knock-out of a
// defeated boss, and the boxer's own blow on the last move of a lost level.
TEST_F(BattleFighters, EachPunchSoundsItsKindAMomentAfterTheMove) {
    GameObject* boxer = GameObject::Create("Boxer");
    auto* sounds = boxer->AddComponent<BonusCharacter>();
    auto* player = GameObject::Create("BingoAudioManager")->AddComponent<BingoAudioManager>();
    player->BonusAudioEffectClipArray.resize(27);
    using Sound = BingoAudioManager::BonusAudioEffectEnum;
    for (const auto& [value, name] :
         {std::pair{Sound::Sound_BonusHitMiss, "Miss"}, std::pair{Sound::Sound_BonusHit01, "Hit01"},
          std::pair{Sound::Sound_BonusHit02, "Hit02"}, std::pair{Sound::Sound_BonusHit03, "Hit03"},
          std::pair{Sound::Sound_BonusHitOutclass, "Outclass"}})
        player->BonusAudioEffectClipArray[static_cast<size_t>(value)] = AudioClip::Create(name, 2 * 44100, 2, 44100);
    Engine::RunFrames(1);
    (void)sounds;
    const struct {
        bool miss, lastOfFinal, defeat, critical;
        std::vector<std::string> heard;
    } cases[] = {
        {true, false, false, false, {"Miss"}},  {false, false, false, false, {"Hit01"}},
        {false, false, true, true, {"Hit03"}},  {false, true, true, false, {"Outclass"}},
        {false, true, false, false, {"Hit02"}}, {true, true, false, false, {"Miss", "Hit02"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard.front());
        sounds->StartCoroutine(sounds->PlaySound(c.miss, c.lastOfFinal, c.defeat, c.critical));
        Engine::RunFor(0.3 - 2 * kStep);
        EXPECT_TRUE(Heard(*player).empty());
        Engine::RunFor(3 * kStep);
        EXPECT_EQ(Heard(*player), c.heard);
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

// The light flies from the point through the path to the boss in half a second, bursts there,
// and tells it has arrived once when the burst ends, then is gone; without a burst it tells on
// arrival.
TEST_F(BattleFighters, TheLightFliesThroughItsPathToTheBossAndTellsWhenItsBurstEnds) {
    for (const bool burst : {true, false}) {
        SCOPED_TRACE(burst ? "with a burst" : "without a burst");
        GameObject* object = GameObject::Create("Light");
        object->transform()->SetPosition({-300, -200, 0});
        auto* light = object->AddComponent<Bonus_LightPointController>();
        light->dopath = {Vector3(-100, -50, 0), Vector3(0, 50, 0), Vector3(120, 20, 0), Vector3()};
        if (burst) {
            GameObject* flash = GameObject::Create("Burst");
            flash->transform()->SetParent(object->transform());
            auto* clips = flash->AddComponent<Animation>();
            clips->clip = std::make_shared<AnimationClip>("LightBurst", 0.25f);
            clips->AddClip(clips->clip, "LightBurst");
            light->m_OnTargetEffectObj = clips;
        }
        int told = 0;
        light->OnTarget = [&] { ++told; };
        light->m_TargetPosition = Vector3(200, 0, 0);
        light->StartMoving();
        Ref<Bonus_LightPointController> alive(light);
        Engine::RunFor(0.25);
        // Halfway, the light passes the middle path point.
        EXPECT_NEAR(object->transform()->position().x, 0, 15);
        EXPECT_NEAR(object->transform()->position().y, 50, 15);
        Engine::RunFor(0.25 + kStep);
        if (burst) {
            EXPECT_EQ(told, 0);
            EXPECT_FLOAT_EQ(object->transform()->position().x, 200);
            EXPECT_TRUE(light->m_OnTargetEffectObj->gameObject()->activeSelf());
            Engine::RunFor(0.25 + kStep);
        }
        Engine::RunFrames(1);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(alive);
    }
}

// A light its launcher keeps hides when it lands instead of going, and after Relaunch flies the
// same path again from where it is put, telling once per flight.
TEST_F(BattleFighters, AKeptLightHidesWhenItLandsAndFliesAgainAfterRelaunch) {
    GameObject* object = GameObject::Create("Light");
    auto* light = object->AddComponent<Bonus_LightPointController>();
    light->dopath = {Vector3(-100, -50, 0), Vector3(0, 50, 0), Vector3(120, 20, 0), Vector3()};
    light->m_KeepWhenLanded = true;
    Ref<Bonus_LightPointController> alive(light);
    int told = 0;
    for (int flight = 1; flight <= 2; ++flight) {
        SCOPED_TRACE(flight == 1 ? "first flight" : "flown again");
        if (flight > 1) light->Relaunch();
        object->transform()->SetPosition({-300, -200, 0});
        object->SetActive(true);
        light->OnTarget = [&] { ++told; };
        light->m_TargetPosition = Vector3(200, 0, 0);
        light->StartMoving();
        EXPECT_FALSE(light->Arrived());
        Engine::RunFor(0.25);
        EXPECT_NEAR(object->transform()->position().x, 0, 15);
        EXPECT_NEAR(object->transform()->position().y, 50, 15);
        Engine::RunFor(0.25 + kStep);
        Engine::RunFrames(1);
        EXPECT_EQ(told, flight);
        EXPECT_TRUE(light->Arrived());
        ASSERT_TRUE(alive);
        EXPECT_FALSE(object->activeSelf());
    }
}

// A normal number falls, bounces twice and flies to the board at its third landing; a critical
// one swells for a second and flies; each tells it has arrived once and is gone. A lock holds the
// fall.
TEST_F(BattleFighters, ADamageNumberFallsOrSwellsThenFliesToTheBoardAndTellsOnce) {
    const struct {
        bool critical, locked;
        double arrival;
    } cases[] = {
        {false, false, 0.47 + 0.5},
        {false, true, 0.47 + 0.5 + 1.0},
        {true, false, 1.0 + 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.critical ? "critical" : c.locked ? "locked" : "normal");
        GameObject* text = Object::Instantiate(*TextTemplate(c.critical));
        auto* number = text->GetComponent<BonusDamegeEffectText>();
        number->m_IsFall = !c.critical;
        number->SetTextScore(1500);
        number->finalMovePosition = Vector3(0, 300, -20);
        int told = 0;
        number->m_OnEffectEnd = [&] { ++told; };
        std::vector<float> landings;
        const double start = Time::timeAsDouble();
        text->SetActive(true);
        EXPECT_EQ(text->GetComponent<TextMesh>()->text, "1,500");
        if (c.locked) {
            PBController::SetMachineLock(true);
            Engine::RunFor(1);
            EXPECT_FLOAT_EQ(text->transform()->position().z, 0) << "held where it was made";
            PBController::SetMachineLock(false);
        }
        Ref<GameObject> alive(text);
        double arrived = -1;
        ASSERT_TRUE(enginetest::PumpUntil(
            [&] {
                if (alive && text->transform()->position().z == -100 &&
                    (landings.empty() || Time::timeAsDouble() - landings.back() > 2 * kStep))
                    landings.push_back(static_cast<float>(Time::timeAsDouble()));
                if (told && arrived < 0) arrived = Time::timeAsDouble() - start;
                return !alive;
            },
            400));
        EXPECT_EQ(told, 1);
        EXPECT_NEAR(arrived, c.arrival, 0.05);
        if (!c.critical) {
            EXPECT_GE(landings.size(), 2u) << "bounces on the floor";
        }
    }
}

// The last blow's damage number appears a moment after the move under the boxer's root and tells
// the boxer when it reaches the board. The copy made when the boxer starts flies every blow and
// hides when it lands, each flight frame for frame as its first (a critical one's swell too); a
// blow while it flies makes another, gone when it lands. A score of nothing shows nothing, and
// without a template the board is told at once.
TEST_F(BattleFighters, TheBoxersDamageNumberReachesTheBoardAndNothingHangsWithoutOne) {
    for (const bool critical : {false, true}) {
        SCOPED_TRACE(critical ? "critical" : "normal");
        GameObject* boxer = GameObject::Create("Boxer");
        auto* fighter = boxer->AddComponent<BonusCharacter>();
        GameObject* root = GameObject::Create("DamageRoot");
        root->transform()->SetPosition({200, 40, 0});
        fighter->CreateRoot = root;
        (critical ? fighter->m_CriticleEffectObject : fighter->m_EffectObject) = TextTemplate(critical);
        // The number sounds once as it flies to the board.
        auto* player = GameObject::Create("BingoAudioManager")->AddComponent<BingoAudioManager>();
        player->BonusAudioEffectClipArray.resize(27);
        player->BonusAudioEffectClipArray[static_cast<size_t>(
            BingoAudioManager::BonusAudioEffectEnum::Sound_BonusBTFly)] = AudioClip::Create("Fly", 4410, 2, 44100);
        int told = 0;
        fighter->m_OnMoveOver = [&] { ++told; };
        Engine::RunFrames(1);
        const auto made = root->GetComponentsInChildren<BonusDamegeEffectText>(true);
        ASSERT_EQ(made.size(), 1u);
        Ref<BonusDamegeEffectText> kept(made[0]);
        GameObject* text = kept->gameObject();
        EXPECT_FALSE(text->activeSelf());
        const auto onlyTheKeptHidden = [&] {
            const auto all = root->GetComponentsInChildren<BonusDamegeEffectText>(true);
            return kept && all.size() == 1 && all[0] == kept.Get() && !text->activeSelf();
        };

        fighter->StartCoroutine(fighter->PlayEffect(Vector3(0, 300, 0), 0, true, critical));
        Engine::RunFor(3);
        EXPECT_EQ(told, 0);
        EXPECT_TRUE(onlyTheKeptHidden());

        // Each frame of a flight from the blow until it tells: where the number is and how large.
        std::vector<std::pair<Vector3, Vector3>> firstFlight;
        const char* const shown[] = {"1,200", "2,400", "3,600"};
        for (int flight = 1; flight <= 3; ++flight) {
            SCOPED_TRACE("flight " + std::to_string(flight));
            fighter->StartCoroutine(fighter->PlayEffect(Vector3(0, 300, 0), 1200 * flight, false, critical));
            std::vector<std::pair<Vector3, Vector3>> frames;
            size_t sounded = 0;
            for (int frame = 0; frame < 400 && told < flight; ++frame) {
                Engine::RunFrames(1);
                sounded = std::max(sounded, Heard(*player).size());
                if (frame == 20) {
                    const auto flying = root->GetComponentsInChildren<BonusDamegeEffectText>();
                    ASSERT_EQ(flying.size(), 1u);
                    EXPECT_EQ(flying[0], kept.Get());
                    EXPECT_EQ(text->GetComponent<TextMesh>()->text, shown[flight - 1]);
                }
                if (text->activeSelf())
                    frames.emplace_back(text->transform()->position(), text->transform()->localScale());
            }
            EXPECT_EQ(told, flight);
            EXPECT_EQ(sounded, 1u);
            Engine::RunFrames(1);
            EXPECT_TRUE(onlyTheKeptHidden());
            if (flight == 1) {
                firstFlight = frames;
                continue;
            }
            ASSERT_EQ(frames.size(), firstFlight.size()) << "as long as the first";
            for (size_t i = 0; i < frames.size(); ++i) {
                EXPECT_NEAR((frames[i].first - firstFlight[i].first).magnitude(), 0, 1e-3) << "frame " << i;
                EXPECT_NEAR((frames[i].second - firstFlight[i].second).magnitude(), 0, 1e-6) << "frame " << i;
            }
        }

        // A second blow while the kept number flies.
        fighter->StartCoroutine(fighter->PlayEffect(Vector3(0, 300, 0), 1000, false, critical));
        Engine::RunFor(0.2 + kStep);
        fighter->StartCoroutine(fighter->PlayEffect(Vector3(0, 300, 0), 2000, false, critical));
        Engine::RunFor(0.2 + kStep);
        EXPECT_EQ(root->GetComponentsInChildren<BonusDamegeEffectText>().size(), 2u);
        Engine::RunFor(3);
        EXPECT_EQ(told, 5);
        EXPECT_TRUE(onlyTheKeptHidden());

        // The other template is missing.
        fighter->StartCoroutine(fighter->PlayEffect(Vector3(0, 300, 0), 4800, false, !critical));
        Engine::RunFor(0.2 + kStep);
        EXPECT_EQ(told, 6);
        EXPECT_TRUE(onlyTheKeptHidden());
        Object::Destroy(boxer);
        Object::Destroy(root);
        Object::Destroy(player->gameObject());
        Engine::RunFrames(1);
    }
}

// A lock-aware wait counts whole unlocked steps of 0.2 s.
TEST(HalvaneFightBoard, AWaitTakesTheFewestWholeStepsThatReachIt) {
    const struct {
        float seconds;
        int32_t steps;
    } cases[] = {{1.0f, 5}, {3.5f, 18}, {0.5f, 3}, {0.3f, 2}, {1.5f, 8}, {0.2f, 1}};
    for (const auto& c : cases) EXPECT_EQ(BonusBattleBoardController::WaitSteps(c.seconds), c.steps) << c.seconds;
}

// The fight board shows its level's sprites and the winner's clip, tells its end once after
// 1 s, the music's remaining second and 1.6 s, and hides; a lock adds the locked steps.
TEST_F(BattleFighters, TheFightBoardRunsItsShowAndTellsItsEndAndALockHoldsIt) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        GameObject* object = GameObject::Create("FightBoard");
        GameObject* panel = GameObject::Create("Board");
        panel->transform()->SetParent(object->transform());
        auto* clips = panel->AddComponent<Animation>();
        for (const char* name : {"BattleAni_WinG", "BattleAni_WinEnemy"})
            clips->AddClip(std::make_shared<AnimationClip>(name, 1.5f), name);
        auto* board = object->AddComponent<BonusBattleBoardController>();
        board->m_BattleingObj = clips;
        auto* player = GameObject::Create("BingoAudioManager")->AddComponent<BingoAudioManager>();
        player->BonusAudioEffectClipArray.resize(27);
        player->BonusAudioEffectClipArray[static_cast<size_t>(
            BingoAudioManager::BonusAudioEffectEnum::Sound_BonusBattleBGM)] =
            AudioClip::Create("Sound_BonusBattleBGM", 2 * 44100, 2, 44100);
        Engine::RunFrames(1);
        EXPECT_FALSE(panel->activeSelf());
        int told = 0;
        double at = -1;
        const double start = Time::timeAsDouble();
        board->OnPlayEnd = [&] {
            ++told;
            at = Time::timeAsDouble() - start;
        };
        board->StartCoroutine(board->PlayFadein(locked, 2));
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(board->BossSprite(), "Bonus_BattleD");
        EXPECT_EQ(board->PlayOverSprite(), "Bonus_BattleWinD");
        if (locked) {
            PBController::SetMachineLock(true);
            Engine::RunFor(1.0);
            PBController::SetMachineLock(false);
        }
        Engine::RunFor(2.1);
        EXPECT_TRUE(clips->IsPlaying(locked ? "BattleAni_WinG" : "BattleAni_WinEnemy"));
        // The lock notice holds the board's clips where they are, and frees them.
        for (const bool hold : {true, false}) {
            board->OnMachineLock(hold);
            for (engine::AnimationState* state : clips->states()) EXPECT_EQ(state->speed, hold ? 0.0f : 1.0f);
        }
        Engine::RunFor(locked ? 3.0 : 2.0);
        EXPECT_EQ(told, 1);
        EXPECT_NEAR(at, 3.6 + (locked ? 1.0 : 0.0), 0.2 + 2 * kStep);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(board->Showing());
    }
}

// The battle's pictures come from the bundle's sprites: the fight board's boss and closing
// pictures by level, the hit burst's by whether the point was the level's final. A name the
// loaded bundles lack is logged and shown by name alone; the Halvane bundle holds every one,
// the boss page's pictures too.
TEST_F(BattleFighters, TheBattlesPicturesComeFromTheBundleAndAMissingOneIsNamedAndLogged) {
    const std::filesystem::path folder = Settings::ContentDir() / "bundles" / "halvane";
    const char* names[] = {"Bonus_BattleB",      "Bonus_BattleC",    "Bonus_BattleD",    "Bonus_BattleWinB",
                           "Bonus_BattleWinC",   "Bonus_BattleWinD", "Bonus_Boom01",     "Bonus_Boom02",
                           "Free_DoorRight01",   "Free_DoorRight02", "Free_DoorRight03", "Bonus_PointsOpenUP",
                           "Bonus_PointsOpenEnd"};
    {
        auto whole = AssetBundle::LoadFromMemory(BundleWriter::FromFolder(folder).Build(), "halvane");
        ASSERT_TRUE(whole);
        for (const char* name : names) EXPECT_TRUE(whole->Contains(name)) << name;
        whole->Unload(true);
    }
    // A bundle with level 2's boss and the plain burst only.
    BundleWriter part("part");
    for (const char* name : {"Bonus_BattleC", "Bonus_Boom01"}) {
        std::ifstream file(folder / (std::string(name) + ".sprite.png"), std::ios::binary);
        part.AddAsset(name, "Sprite", std::string(name) + ".sprite.png",
                      std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
    }
    auto bundle = AssetBundle::LoadFromMemory(part.Build(), "part");
    ASSERT_TRUE(bundle);
    LogCapture log;

    GameObject* object = GameObject::Create("FightBoard");
    auto* board = object->AddComponent<BonusBattleBoardController>();
    board->m_BattleingBossSprite = GameObject::Create("BossPicture")->AddComponent<SpriteRenderer>();
    board->m_BattleingBossPlayOverSprite = GameObject::Create("ClosingPicture")->AddComponent<SpriteRenderer>();
    GameObject* boxer = GameObject::Create("Boxer");
    auto* fighter = boxer->AddComponent<BonusCharacter>();
    GameObject* burst = GameObject::Create("HitBurst");
    auto* picture = burst->AddComponent<SpriteRenderer>();
    fighter->m_DamageEffectBoard = burst->AddComponent<CustomTweenScale>();
    Engine::RunFrames(1);

    board->StartCoroutine(board->PlayFadein(true, 1));
    const auto& boss = board->m_BattleingBossSprite->sprite();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->name, "Bonus_BattleC");
    EXPECT_TRUE(boss->texture && boss->texture->width() > 0) << "the bundle's picture";
    const auto& closing = board->m_BattleingBossPlayOverSprite->sprite();
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->name, "Bonus_BattleWinC");
    EXPECT_FALSE(closing->texture);
    EXPECT_TRUE(log.Contains("\"Bonus_BattleWinC\" is in no loaded bundle", engine::LogLevel::Warning));

    const struct {
        bool final;
        const char* name;
        bool inBundle;
    } cases[] = {{false, "Bonus_Boom01", true}, {true, "Bonus_Boom02", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fighter->StartCoroutine(fighter->PlayEffect(Vector3(0, 300, 0), 100, c.final, false));
        Engine::RunFor(0.2 + kStep);
        ASSERT_TRUE(picture->sprite());
        EXPECT_EQ(picture->sprite()->name, c.name);
        EXPECT_EQ(static_cast<bool>(picture->sprite()->texture), c.inBundle);
    }
    bundle->Unload(true);
}
