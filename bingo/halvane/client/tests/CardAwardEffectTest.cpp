#include "bingo/common/MachineLock.h"
#include "bingo/common/client/views/CardCellController.h"
#include "bingo/halvane/client/views/CardBigAwardEffect.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using engine::GameObject;
using engine::SpriteSheetAnimation;
using Award = Korvane::Bingo::Halvane::CardBigAwardEffect::eAwardType;
using HalvaneAward = Korvane::Bingo::Halvane::CardBigAwardEffect;

namespace {

SpriteSheetAnimation* Player(GameObject* parent, const char* name, std::initializer_list<const char*> clips) {
    GameObject* holder = GameObject::Create(name);
    holder->transform()->SetParent(parent->transform());
    holder->AddComponent<engine::SpriteRenderer>();
    auto* player = holder->AddComponent<SpriteSheetAnimation>();
    for (const char* clip : clips) {
        engine::SpriteSheetClip sheet;
        sheet.name = clip;
        sheet.frames = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
        sheet.fps = 24;
        player->clips.push_back(std::move(sheet));
    }
    return player;
}

class HalvaneCardAward : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("AwardEffect");
        root->SetActive(false);
        effect = root->AddComponent<HalvaneAward>();
        main = Player(root, "Main",
                      {"Pattern_Bonus", "Pattern_Bingo", "Pattern_DecisionBlow", "Pattern_Podium", "Pattern_LuckyGlove",
                       "Pattern_DoubleH", "Pattern_Square"});
        effect->m_AnimationSprite = main;
        for (size_t row = 0; row < lines.size(); ++row) {
            lines[row] = Player(root, ("Line" + std::to_string(row)).c_str(), {"Line"});
            effect->m_LineAnimationSprite.push_back(lines[row]);
        }
        root->SetActive(true);
    }
    // A started cell listens to the machine's lock, which outlives the engine's reset: the cells
    // go with the scene, so their subscriptions go with them.
    void TearDown() override {
        Korvane::Bingo::Common::MachineLock::OnMachineLockChanged.Clear();
        EngineFixture::TearDown();
    }
    // "m" for the main animation shown, then the line rows shown, each with "-" when mirrored.
    std::string Shown() const {
        std::string shown = main->gameObject()->activeSelf() ? "m" : "";
        for (size_t row = 0; row < lines.size(); ++row)
            if (lines[row]->gameObject()->activeSelf())
                shown += (lines[row]->transform()->localScale().x < 0 ? "-" : "") + std::to_string(row);
        return shown;
    }
    HalvaneAward* effect = nullptr;
    SpriteSheetAnimation* main = nullptr;
    std::array<SpriteSheetAnimation*, 3> lines{};
};

}  // namespace

// The large card's big patterns each have their award: a named clip of the main animation, or
// the two rows of a two-line pattern with the second mirrored; any other pattern shows nothing.
TEST_F(HalvaneCardAward, EachBigPatternPlaysItsOwnAwardAndOthersShowNothing) {
    EXPECT_EQ(Shown(), "") << "hidden until an award begins";
    const struct {
        int32_t pattern;
        bool awarded;
        Award award;
        const char* shown;
        const char* clip;
    } cases[] = {
        {13, false, Award::AWARD_COMMON, "", ""},
        {14, true, Award::RailTwoLine, "0-2", ""},
        {15, true, Award::BottomTwoLine, "1-2", ""},
        {16, true, Award::TopTwoLine, "0-1", ""},
        {17, true, Award::BigCross, "m", "Pattern_DecisionBlow"},
        {18, true, Award::DoubleH, "m", "Pattern_DoubleH"},
        {19, true, Award::SuperSquare, "m", "Pattern_Square"},
        {20, true, Award::AWARD_BINGO, "m", "Pattern_Bingo"},
    };
    for (const auto& c : cases) {
        Award award = Award::AWARD_COMMON;
        EXPECT_EQ(HalvaneAward::AwardOf(c.pattern, award), c.awarded) << c.pattern;
        main->Stop();
        effect->BeginPatternEffect(c.pattern);
        EXPECT_EQ(effect->isPlaying(), c.awarded) << c.pattern;
        EXPECT_EQ(Shown(), c.shown) << c.pattern;
        if (!c.awarded) continue;
        EXPECT_EQ(effect->currentAward(), c.award) << c.pattern;
        if (*c.clip) {
            EXPECT_TRUE(main->isPlaying()) << c.pattern;
            EXPECT_EQ(main->currentClip(), c.clip) << c.pattern;
        }
        effect->FinishEffect();
        EXPECT_EQ(Shown(), "") << c.pattern;
        EXPECT_FALSE(main->isPlaying()) << c.pattern;
    }
    effect->BeginBonusEffect();
    EXPECT_EQ(main->currentClip(), "Pattern_Bonus");
    EXPECT_EQ(effect->Describe(), "award AWARD_BONUS (Pattern_Bonus)");
    effect->BeginEffect(-1, Award::TopTwoLine);
    EXPECT_EQ(effect->Describe(), "award TopTwoLine on the top and centre rows");
    // DecisionBlow shows the main animation without starting a clip of its own.
    main->Stop();
    effect->BeginEffect(-1, Award::DecisionBlow);
    EXPECT_EQ(Shown(), "m");
    EXPECT_FALSE(main->isPlaying());
}

// The machine lock holds a running award and lets it go on; with no award on it does nothing.
TEST_F(HalvaneCardAward, TheLockPausesARunningAwardOnly) {
    effect->OnMachineLock(true);
    EXPECT_FALSE(main->isPaused());
    effect->BeginEffect(-1, Award::RailTwoLine);
    effect->OnMachineLock(true);
    EXPECT_TRUE(lines[0]->isPaused());
    EXPECT_TRUE(lines[2]->isPaused());
    effect->OnMachineLock(false);
    EXPECT_TRUE(lines[0]->isPlaying());
    EXPECT_TRUE(lines[2]->isPlaying());
}

// Under an award a raised cell lets each clip finish the pass it is in and then rests; a speed
// of 1 wakes every clip at once and cancels the rests still to come.
TEST_F(HalvaneCardAward, ARaisedCellFinishesItsPulseAndRestsUntilTheAwardEnds) {
    GameObject* holder = GameObject::Create("LargeCardCell_0");
    holder->SetActive(false);
    auto* clips = holder->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    clips->AddClip(std::make_shared<engine::AnimationClip>("CellHitBingoPossible", 0.5f, engine::WrapMode::Loop),
                   "CellHitBingoPossible");
    clips->AddClip(std::make_shared<engine::AnimationClip>("CellIdle", 1.0f, engine::WrapMode::Loop), "CellIdle");
    auto* cell = holder->AddComponent<Korvane::Bingo::Client::CardCellController>();
    holder->SetActive(true);
    engine::Engine::Tick();
    EXPECT_FALSE(cell->IsHitPossibleHigh());
    cell->SetState(Korvane::Bingo::Client::CellState::HitSqueezePossible);
    EXPECT_TRUE(cell->IsHitPossibleHigh());
    const auto speed = [&](const char* clip) { return clips->GetState(clip)->speed; };
    cell->SetAnimationSpeed(0);
    EXPECT_FLOAT_EQ(cell->AnimationSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(speed("CellHitBingoPossible"), 1.0f) << "the pass in progress plays on";
    engine::Engine::Tick();
    engine::Engine::Tick();
    EXPECT_FLOAT_EQ(speed("CellHitBingoPossible"), 0.0f);
    EXPECT_FLOAT_EQ(speed("CellIdle"), 1.0f);
    cell->SetAnimationSpeed(1);
    EXPECT_FLOAT_EQ(speed("CellHitBingoPossible"), 1.0f);
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_FLOAT_EQ(speed("CellIdle"), 1.0f) << "the rest still to come was cancelled";
}
