#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/CustomTweenSpriteColor.h"
#include "bingo/common/SymbolButton.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/Duradez888IconController.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/client/views/TextureManager.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/ScriptedGameServer.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/common/tests/TitleScene.h"
#include "bingo/halvane/client/views/Ball888Controller.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattleAnimController.h"
#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"
#include "bingo/halvane/client/views/BonusBoardPointController.h"
#include "bingo/halvane/client/views/BonusGameManager.h"
#include "bingo/halvane/client/views/BonusShowBossPageController.h"
#include "bingo/halvane/client/views/DoorControl.h"
#include "bingo/halvane/client/views/LuckyPunchCharacterController.h"
#include "bingo/halvane/client/views/SettlementBoardController.h"
#include "bingo/halvane/model/PatternBingoManager.h"
#include "bingo/halvane/server/Halvane.h"
#include "bingo/host/BingoGameServers.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/assets/StrictContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Text.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Korvane::Bingo::Client;
using Korvane::Bingo::Halvane::BonusGameManager;
using Korvane::Bingo::Halvane::EBonusState;
using RIZori::Halvane::PatternBingoManager;

namespace {

std::string Shown() { return bingotest::ConsoleShown(); }

// The seed whose second round, its extra balls refused, wins card 2 a battle of three levels.
using HalvaneTitle =
    bingotest::SceneTitle<Tormelis::Halvane::Halvane, PatternBingoManager, BingoProtocol::GameType::Halvane, 94>;

class HalvaneScene : public bingotest::TitleScene<HalvaneTitle> {
protected:
    void Open(int64_t credit) { ASSERT_TRUE(OpenAtIdle(credit)) << Shown(); }
    static BonusGameManager* Battle() { return engine::Object::FindObjectOfType<BonusGameManager>(); }
    static void PressPlay() { PressKey(engine::Input::ButtonKeys("Play").front()); }
    // A round whose extra balls are refused, up to where it leaves the extra-ball phase.
    void PlayRefusingExtraBalls() {
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
        SettleOffer();
        Tap(kEnd);
        ASSERT_TRUE(FramesUntil([&] { return State() != GameState::PlayExtraBall; })) << Shown();
    }
    // Into round 2's battle, at the fight of its first level.
    void IntoTheBattle() {
        ASSERT_NO_FATAL_FAILURE(Open(1000000));
        ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
        ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::BonusEnter; })) << Shown();
        ASSERT_NE(Battle(), nullptr);
        ASSERT_TRUE(FramesUntil([&] { return Battle()->GetCurrentState() == EBonusState::Fighting; })) << Shown();
    }
    // Picks every point the level has left, one Play at a time; a level that takes no pick fails
    // rather than holding the test.
    static void PickTheLevel() {
        for (int presses = 0; Battle()->Data().GetLastBallCount() > 0; ++presses) {
            if (presses == 400) {
                ADD_FAILURE() << "the level took no more picks: " << Shown();
                return;
            }
            PressPlay();
        }
    }
    // Fights each level from `first` to the last as it opens, then waits for the settlement.
    static bool FightLevelsFrom(int32_t first) {
        for (int32_t level = first; level < 3; ++level) {
            if (!FramesUntil([&] {
                    return Battle()->GetCurrentState() == EBonusState::Fighting &&
                           Battle()->Data().GetCurrentBossID() == level;
                }))
                return false;
            PickTheLevel();
        }
        return FramesUntil([] { return Battle()->GetCurrentState() == EBonusState::SettlementBonus; }) &&
               FramesUntil([] { return SettlementWaits(); });
    }
    // The settlement board has counted the win in and waits for the player.
    static bool SettlementWaits() {
        const auto* board = engine::Object::FindObjectOfType<Korvane::Bingo::Halvane::SettlementBoardController>();
        return board && board->isInSettlement;
    }
};

// The seed whose first round's first extra ball is the wild ball, best on card 4.
using HalvaneWildTitle =
    bingotest::SceneTitle<Tormelis::Halvane::Halvane, PatternBingoManager, BingoProtocol::GameType::Halvane, 31>;
class HalvaneWildScene : public bingotest::TitleScene<HalvaneWildTitle> {};

// The text of each wild-ball choice the model is told of.
struct WildChoices : bingotest::BusListener {
    WildChoices() : BusListener({BingoNotice::SetWildBall}) {}
    void OnNotify(const Notification& n) override {
        if (const auto* text = n.m_data.TryAs<std::string>()) seen.push_back(*text);
    }
    std::vector<std::string> seen;
};

// How many times the button click sounds, whatever source plays it.
struct ClickCount {
    ClickCount()
        : id(engine::AudioSystem::AddObserver([this](const engine::AudioEvent& event) {
              if ((event.kind == engine::AudioEventKind::Play || event.kind == engine::AudioEventKind::OneShot) &&
                  event.clipName == "sound_ButtonClick")
                  ++heard;
          })) {}
    ~ClickCount() { engine::AudioSystem::RemoveObserver(id); }
    ClickCount(const ClickCount&) = delete;
    ClickCount& operator=(const ClickCount&) = delete;
    int heard = 0;
    int32_t id;
};

}  // namespace

// A wild-ball number that is not the best one asks first on the scene's dialog, which shows the
// big ball of the number's column with the number on it; Yes places the wild ball there.
TEST_F(HalvaneWildScene, ANumberNotTheBestIsAskedWithItsColumnsBigBallAndItsNumberAndYesPlacesIt) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    SettleOffer();
    Tap(kExtraBall);
    // The cells take the pick once the wild ball has shown.
    ASSERT_TRUE(FramesUntil([&] { return Shown().find("wild ball: pick") != std::string::npos; }, 400)) << Shown();
    const RIZori::PatternBingoModel& model = *RIZori::PatternBingoModel::Current();
    const int32_t id = model.iWildBestPossibleCardID();
    ASSERT_GE(id, 0);
    const auto& card = *model.Cards()[static_cast<size_t>(id)];
    const std::vector<int32_t>& balls = model.vec_iNormalBall();
    int32_t cell = -1;
    for (int32_t i = 0; i < 15 && cell < 0; ++i)
        if (const int32_t n = card.ary_iCardNumber()[static_cast<size_t>(i)];
            n != model.iPossibleCandidate() && std::find(balls.begin(), balls.end(), n) == balls.end())
            cell = i;
    ASSERT_GE(cell, 0);
    const int32_t number = card.ary_iCardNumber()[static_cast<size_t>(cell)];
    WildChoices choices;
    Tap("PBController/GUI/CardModule/Card_L_" + std::to_string(id) + "/LargeCardCell_" + std::to_string(cell));
    auto* dialog = engine::Object::FindObjectOfType<NonBestNumberDialogControllerMk2>();
    ASSERT_NE(dialog, nullptr) << "the scene's dialog is not the one with the big ball";
    ASSERT_TRUE(FramesUntil([&] { return dialog->enabled(); })) << Shown();
    const std::string column = NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(number);
    EXPECT_EQ(dialog->BallSpriteName(), column);
    ASSERT_NE(dialog->ballSpr(), nullptr);
    ASSERT_NE(dialog->ballSpr()->sprite(), nullptr);
    EXPECT_EQ(dialog->ballSpr()->sprite()->name, column);
    const auto* label = dialog->transform()->Find("BallNumber")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), std::to_string(number));
    EXPECT_TRUE(choices.seen.empty());
    Tap("PBController/GUI/Dialog/NonBestNumberDialog/Yes");
    EXPECT_EQ(choices.seen, (std::vector<std::string>{std::to_string(id) + "_" + std::to_string(number)}));
    EXPECT_FALSE(dialog->enabled());
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
}

// A bundle whose scene cannot be built fails the opening at its first frame with the reason,
// rather than running the game's frames to their limit waiting for an init answer nobody asks for.
// Halvane's machine lock drops its buttons' presses only: a key let go during a lock still counts.
TEST_F(HalvaneScene, ALockLeavesTheButtonsFrameStep) {
    Open(100000);
    const auto host = Korvane::Bingo::Common::SymbolButton::Host();
    ASSERT_TRUE(host);
    EXPECT_FALSE(host->LockHoldsButtonFrame());
}

TEST_F(HalvaneScene, ASceneThatFailsToLoadFailsTheOpeningAtOnce) {
    const struct {
        const char* name;
        bool removed;
        const char* says;
    } cases[] = {{"a scene file that does not parse", false, "failed to load"},
                 {"no scene file", true, "has no scene BingoBase"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = engine::testing::FreshFolder("halvane-broken-scene");
        std::filesystem::copy(Bundle(), folder, std::filesystem::copy_options::recursive);
        if (c.removed)
            std::filesystem::remove(folder / "BingoBase.scene.json");
        else
            std::ofstream(folder / "BingoBase.scene.json") << "{\"objects\": [";
        const int32_t before = engine::Time::frameCount();
        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            bingotest::TitleScene<HalvaneTitle>::Open(1000000, folder);
        }
        ASSERT_GE(failures.size(), 1);
        for (int i = 0; i < failures.size(); ++i) EXPECT_TRUE(failures.GetTestPartResult(i).fatally_failed());
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(c.says), std::string::npos)
            << failures.GetTestPartResult(0).message();
        EXPECT_LE(engine::Time::frameCount() - before, 1);
        EXPECT_EQ(Controller(), nullptr);
        bundle->Unload(true);
        bundle.reset();
        PatternBingoManager::Instance().Free();
        std::filesystem::remove_all(folder);
    }
}

// The battle has no bonus play button or win board of the other titles' bonus side: its entry
// readies none and asks the scene for none.
TEST_F(HalvaneScene, TheBattlesEntryLooksForNoBonusPlayButtonOrWinBoard) {
    engine::StrictContent::Enable(true);
    engine::StrictContent::Reset();
    IntoTheBattle();
    std::vector<std::string> asked;
    for (const engine::StrictContent::Miss& miss : engine::StrictContent::Misses())
        if (miss.name == "Button_Bonus_Play" || miss.name == "Number_Game_Win") asked.push_back(miss.Place());
    engine::StrictContent::Enable(false);
    engine::StrictContent::Reset();
    EXPECT_TRUE(asked.empty()) << asked.front();
}

// Card 2's battle from its start: the cover, the boss page and the fight call take their times,
// each level's picks fight in picking order, the final points of levels 1 and 2 fell their bosses
// and are reported once each before what follows them, the third boss wins and the settlement's
// Play ends the battle; the round then pays its cards' 1,500 and the battle's 12,100 once, with the
// game, the model and the host on one credit.
TEST_F(HalvaneScene, TheBattlePlaysThreeLevelsThroughItsStatesAndTheRoundPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(Open(1000000));
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    std::vector<std::pair<EBonusState, float>> states;
    bingotest::Recorder notes({BingoNotice::FinalBallPosition, BingoNotice::BonusRoundData, BingoNotice::EndBonusGame});
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::BonusEnter; })) << Shown();
    BonusGameManager* battle = Battle();
    ASSERT_NE(battle, nullptr);
    battle->State().Subscribe([&](EBonusState s) { states.emplace_back(s, engine::Time::time()); });
    const int64_t before = host->TotalCredit();

    for (int32_t level = 0; level < 3; ++level) {
        ASSERT_TRUE(FramesUntil([&] {
            return battle->GetCurrentState() == EBonusState::Fighting && battle->Data().GetCurrentBossID() == level;
        })) << Shown();
        EXPECT_TRUE(Shown().find("level " + std::to_string(level + 1) + " of 3") != std::string::npos) << Shown();
        PickTheLevel();
    }
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::SettlementBonus; })) << Shown();
    EXPECT_EQ(battle->Data().CurrentShowingScore(), 12100);
    // The settlement board fades in before the third boss's own background, counts the win up
    // and only then, its prompt shown, takes the Play that ends the battle.
    const auto* settlement = engine::Object::FindObjectOfType<Korvane::Bingo::Halvane::SettlementBoardController>();
    ASSERT_TRUE(settlement && settlement->m_Text);
    ASSERT_TRUE(FramesUntil([&] { return settlement->m_Text->text != "0"; })) << Shown();
    ASSERT_EQ(settlement->m_Backgroundes.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(settlement->m_Backgroundes[k]->activeSelf(), k == 2) << k;
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(settlement->m_Sprinkle_Flower[k]->activeSelf(), k == 2) << k;
    EXPECT_NE(settlement->m_Text->text, "12100") << "counting";
    PressPlay();
    EXPECT_EQ(battle->GetCurrentState(), EBonusState::SettlementBonus) << "a Play during the count is not taken";
    ASSERT_TRUE(FramesUntil([&] { return settlement->isInSettlement; })) << Shown();
    EXPECT_EQ(settlement->m_Text->text, "12100");
    EXPECT_TRUE(settlement->m_TouchToContinueSprite->activeSelf());
    EXPECT_NE(Shown().find(", settlement board 12100, touch to continue"), std::string::npos) << Shown();
    PressPlay();
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();

    using S = EBonusState;
    std::vector<S> order;
    for (const auto& [s, at] : states) order.push_back(s);
    EXPECT_EQ(order,
              (std::vector<S>{S::StartBonusGame, S::ShowCurrentBoss, S::StartFight, S::Fighting, S::LevelUp,
                              S::ShowCurrentBoss, S::StartFight, S::Fighting, S::LevelUp, S::ShowCurrentBoss,
                              S::StartFight, S::Fighting, S::SettlementBonus, S::EndBonusGame, S::CloseingBonusGame}));
    // The presentation's times on the manual clock, within a frame. The boss page counts its
    // waits in unlocked 0.2 s steps, each of which takes one of the test's 0.25 s frames: 1 s and
    // 3.5 s are 5 + 18 steps, the fight call's 0.5 s, 2 s and 0.3 s 3 + 10 + 2. The cover waits
    // 2 s; the level-up board 0.5 s, its 0.5 s move in and 1.5 s.
    const float frame = engine::Time::deltaTime();
    const float step = std::max(frame, 0.2f);
    ASSERT_GE(states.size(), 6u);
    EXPECT_NEAR(states[1].second - states[0].second, 2.0f, frame);
    EXPECT_NEAR(states[2].second - states[1].second, 23 * step, frame);
    EXPECT_NEAR(states[3].second - states[2].second, 15 * step, frame);
    EXPECT_NEAR(states[5].second - states[4].second, 2.5f, frame);

    // One final-point report per level, each before the next level's first record.
    EXPECT_EQ(notes.Count(BingoNotice::FinalBallPosition), 3);
    EXPECT_EQ(notes.Count(BingoNotice::EndBonusGame), 1);
    EXPECT_TRUE(notes.Saw(BingoNotice::BonusRoundData, 1)) << "the battle's last record is marked final";
    EXPECT_EQ(host->TotalCredit() - before, 1500 + 12100);
    EXPECT_EQ(static_cast<int64_t>(RIZori::PatternBingoModel::Current()->Money()), host->TotalCredit());

    // Left, the bonus state takes no battle's end: a late one neither reports nor ends a bonus.
    EXPECT_FALSE(battle->m_FinishBonusGameCB);
    bingotest::Recorder late({BingoNotice::BonusRoundData, BingoNotice::EndBonusGame, BingoNotice::BonusRoundEnd});
    battle->FinishBonusGame();
    EXPECT_EQ(late.Count(BingoNotice::BonusRoundData) + late.Count(BingoNotice::EndBonusGame) +
                  late.Count(BingoNotice::BonusRoundEnd),
              0);
    EXPECT_TRUE(AtIdle()) << Shown();
}

// The exchanges sound their punches, the first level's final point with the knock-out; the
// fallen boss shakes and sinks until the level-up, and stands again when shown next.
TEST_F(HalvaneScene, TheExchangesSoundTheirPunchesAndTheFallenBossSinksUntilTheLevelUp) {
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    engine::GameObject* fight = engine::GameObject::Find("PBController/BonusGame/Fight");
    ASSERT_NE(fight, nullptr);
    engine::Transform* boss = fight->transform()->Find("Boss1");
    const Korvane::Bingo::Halvane::BingoAudioManager* player = Korvane::Bingo::Halvane::BingoAudioManager::Instance();
    ASSERT_TRUE(boss && player);
    const engine::Vector3 stood = boss->position();
    engine::Transform* backgrounds = engine::GameObject::Find("PBController/BonusGame/Background")->transform();
    EXPECT_TRUE(backgrounds->Find("Level1")->gameObject()->activeSelf());
    EXPECT_FALSE(backgrounds->Find("Level2")->gameObject()->activeSelf());
    EXPECT_TRUE(backgrounds->Find("Crowd")->gameObject()->GetComponent<engine::Animation>()->IsPlaying("Idle_0"));
    std::set<std::string> heard;
    std::string finalFight;
    auto listen = [&] {
        for (const auto& clip : player->PlayingEffects()) heard.insert(clip->name());
        if (finalFight.empty() && battle->m_Fight->FightBoardShowing()) finalFight = Shown();
    };
    while (battle->Data().GetLastBallCount() > 0) {
        PressPlay();
        listen();
    }
    ASSERT_TRUE(FramesUntil([&] {
        listen();
        return battle->GetCurrentState() == EBonusState::LevelUp;
    })) << Shown();
    EXPECT_TRUE(heard.contains("Sound_BonusHitOutclass"));
    EXPECT_TRUE(heard.contains("Sound_BonusHit01"));
    EXPECT_FALSE(heard.contains("Sound_BonusHit02")) << "the boss fell";
    EXPECT_NE(finalFight.find(", final fight, points"), std::string::npos) << finalFight;
    EXPECT_LE(boss->position().z, stood.z - 100) << "sinking for the outcome's 2.5 s";
    EXPECT_NEAR(boss->position().x, stood.x, 1.0f);
    const float sunk = boss->position().z;
    for (int i = 0; i < 3; ++i) engine::Engine::Tick();
    ASSERT_EQ(battle->GetCurrentState(), EBonusState::LevelUp);
    EXPECT_EQ(boss->position().z, sunk) << "stopped at the level-up";
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::ShowCurrentBoss; })) << Shown();
    EXPECT_EQ(boss->position().z, stood.z);
    // The next level fights before its own background.
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::StartFight; })) << Shown();
    EXPECT_FALSE(backgrounds->Find("Level1")->gameObject()->activeSelf());
    EXPECT_TRUE(backgrounds->Find("Level2")->gameObject()->activeSelf());
}

// The level-up board's and the boss page's waits hold while the machine is locked: a lock from
// the board's move in holds the next boss in 1 s steps before the board's 1.5 s; a lock of four
// frames during the round call adds its four locked steps to the presentation and no more.
TEST_F(HalvaneScene, ALockHoldsTheLevelUpBoardAndTheBossPage) {
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    std::map<EBonusState, float> entered;
    battle->State().Subscribe([&](EBonusState s) { entered[s] = engine::Time::time(); });
    PickTheLevel();
    ASSERT_TRUE(FramesUntil([&] { return Shown().find(", level-up board") != std::string::npos; })) << Shown();
    PBController::SetMachineLock(true);
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_EQ(battle->GetCurrentState(), EBonusState::LevelUp);
    PBController::SetMachineLock(false);
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::ShowCurrentBoss; })) << Shown();
    const float frame = engine::Time::deltaTime();
    // 0.5 s and the 0.5 s move in, two 1 s steps while locked, then 1.5 s.
    EXPECT_NEAR(entered[EBonusState::ShowCurrentBoss] - entered[EBonusState::LevelUp], 4.5f, frame);

    ASSERT_TRUE(FramesUntil([&] { return Shown().find(", round 2") != std::string::npos; })) << Shown();
    EXPECT_NE(Shown().find(", boss page, round 2"), std::string::npos) << Shown();
    PBController::SetMachineLock(true);
    for (int i = 0; i < 4; ++i) engine::Engine::Tick();
    PBController::SetMachineLock(false);
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::StartFight; })) << Shown();
    const float step = std::max(frame, 0.2f);
    EXPECT_NEAR(entered[EBonusState::StartFight] - entered[EBonusState::ShowCurrentBoss], (23 + 4) * step, frame);
    ASSERT_TRUE(FramesUntil([&] { return Shown().find(", fight call") != std::string::npos; })) << Shown();
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::Fighting; })) << Shown();
    EXPECT_EQ(Shown().find(", fight call"), std::string::npos) << "the fight call is gone as the level fights";
}

// The battle tells the model when the player idles: five unlocked seconds with nothing pending
// post 11007 and the next pick 11006; a pick while the timer runs posts both at once, one while a
// point is pending posts nothing, and a timer armed as a level ends runs out after the fight has
// moved on.
TEST_F(HalvaneScene, TheBattleTellsTheModelWhenThePlayerIdles) {
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    const int32_t start = BingoNotice::StartDecreaseGageTable, stop = BingoNotice::StopDecreaseGageTable;
    bingotest::Recorder notes({start, stop});
    using Seen = std::vector<std::pair<int32_t, int32_t>>;
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_TRUE(notes.seen.empty()) << "two seconds into the fight";
    PressPlay();
    EXPECT_EQ(notes.seen, (Seen{{start, 0}, {stop, 0}})) << "a pick while the timer runs";
    PressPlay();
    EXPECT_EQ(notes.seen.size(), 2u) << "a pick while a point is pending";
    ASSERT_TRUE(FramesUntil([&] { return notes.Count(start) == 2; })) << Shown();
    EXPECT_FALSE(battle->m_Fight->Exchanging()) << "idle only once both exchanges are over";
    PressPlay();
    EXPECT_EQ(notes.seen, (Seen{{start, 0}, {stop, 0}, {start, 0}, {stop, 0}})) << "a pick after it ran out";
    PickTheLevel();
    ASSERT_TRUE(FramesUntil([&] { return notes.Count(start) == 3; })) << Shown();
    EXPECT_NE(battle->GetCurrentState(), EBonusState::Fighting) << "armed as the level ended, out after it";
    ASSERT_TRUE(FramesUntil([&] {
        return battle->GetCurrentState() == EBonusState::Fighting && battle->Data().GetCurrentBossID() == 1;
    })) << Shown();
    EXPECT_EQ(notes.Count(stop), 2);
    PressPlay();
    EXPECT_EQ(notes.Count(stop), 3) << "the next level's first pick";
}

// A point's look follows its state: picked, it plays its idle clip ("Idle2" for the level's final
// point) and its sound; its exchange over, its opening animation plays and only at that
// animation's end does its score join the win. At the level's end the points nobody picked are
// dimmed with their values in grey, a zero as the other outcome's end board.
TEST_F(HalvaneScene, APointsLookFollowsItsStateAndItsScoreJoinsAtTheEndOfItsOpening) {
    using Korvane::Bingo::Halvane::BonusBoardPointController;
    using PointState = BonusBoardPointController::PointState;
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    const auto& points = battle->m_Points->Points();
    ASSERT_EQ(points.size(), 12u);
    const auto* player = Korvane::Bingo::Halvane::BingoAudioManager::Instance();
    auto hears = [&](const std::string& name) {
        for (const auto& clip : player->PlayingEffects())
            if (clip->name() == name) return true;
        return false;
    };
    BonusBoardPointController* first = points[0];
    EXPECT_TRUE(first->m_CloseingBoard->gameObject()->activeSelf());
    PressPlay();
    EXPECT_EQ(first->CurrentPointState(), PointState::OnSelect);
    EXPECT_FALSE(first->m_CloseingBoard->gameObject()->activeSelf());
    EXPECT_EQ(first->m_NormalIdleSprite->currentClip(), "Idle1");
    EXPECT_TRUE(hears("Sound_BonusBT"));
    ASSERT_TRUE(FramesUntil([&] { return first->CurrentPointState() == PointState::Opening; })) << Shown();
    const float opening = engine::Time::time();
    EXPECT_TRUE(first->m_NormalOpenSprite->gameObject()->activeSelf());
    EXPECT_EQ(first->m_NormalOpenSprite->currentClip(), "Open");
    EXPECT_EQ(battle->Data().CurrentShowingScore(), 0) << "not before the opening's end";
    ASSERT_TRUE(FramesUntil([&] { return first->CurrentPointState() == PointState::Opened; })) << Shown();
    EXPECT_NEAR(engine::Time::time() - opening, 0.5f, engine::Time::deltaTime());
    EXPECT_EQ(battle->Data().CurrentShowingScore(), first->Score());
    EXPECT_TRUE(hears("Sound_BonusBTOpen01"));
    EXPECT_TRUE(first->m_ScoreGObj->gameObject()->activeSelf());
    EXPECT_EQ(first->m_ScoreGObj->text, std::to_string(first->Score()));

    while (battle->Data().GetLastBallCount() > 1) PressPlay();
    PressPlay();
    BonusBoardPointController* last = points[6];
    EXPECT_TRUE(last->IsFinalBall());
    EXPECT_EQ(last->m_NormalIdleSprite->currentClip(), "Idle2");
    ASSERT_TRUE(FramesUntil([&] { return points[7]->CurrentPointState() == PointState::CannotSeleteAndShowScore; }))
        << Shown();
    ASSERT_TRUE(battle->Data().IsBossDefeat());
    for (size_t k = 7; k < 12; ++k) {
        SCOPED_TRACE(k);
        const BonusBoardPointController* point = points[k];
        EXPECT_TRUE(point->m_DarkObj->activeSelf());
        if (point->Score() < 1) {
            EXPECT_TRUE(point->m_EndBoard->gameObject()->activeSelf());
            EXPECT_EQ(point->m_EndBoard->sprite()->name, "Bonus_PointsOpenEnd");
            EXPECT_TRUE(point->TMP_EndBoard[1]->activeSelf());
        } else {
            EXPECT_TRUE(point->m_ScoreGObj->gameObject()->activeSelf());
            EXPECT_LT(point->m_ScoreGObj->color.r, 1.0f) << "grey";
        }
    }
    // The boss fell on a final point worth nothing: its end board shows the knock-out.
    ASSERT_EQ(last->Score(), 0);
    EXPECT_EQ(last->m_EndBoard->sprite()->name, "Bonus_PointsOpenUP");
    EXPECT_TRUE(last->TMP_EndBoard[0]->activeSelf());
    EXPECT_FALSE(last->TMP_EndBoard[1]->activeSelf());
}

// A touch dragged over the board marks the point under the finger and commits it as the finger
// moves on to the next point, leaves the points or lifts; pressing again on a picked point does
// nothing, and the picks fight in the order the finger took them.
TEST_F(HalvaneScene, ATouchDraggedOverTheBoardPicksThePointsItCrosses) {
    using PointState = Korvane::Bingo::Halvane::BonusBoardPointController::PointState;
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    const auto& points = battle->m_Points->Points();
    ASSERT_EQ(points.size(), 12u);
    engine::GameObject* holder = engine::GameObject::Find("PBController/BonusGame/BonusCamera");
    const engine::Camera* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    ASSERT_NE(camera, nullptr);
    auto over = [&](size_t k, float up = 0) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(points[k]->transform()->position());
        engine::Input::InjectMousePosition(engine::Vector2(screen.x, screen.y + up));
        engine::Engine::Tick();
    };
    auto button = [](bool down) {
        engine::Input::InjectMouseButton(0, down);
        engine::Engine::Tick();
    };
    auto left = [&] { return battle->Data().GetLastBallCount(); };
    over(2);
    button(true);
    EXPECT_EQ(points[2]->CurrentPointState(), PointState::OnSelect);
    EXPECT_EQ(left(), 7) << "marked, not yet committed";
    over(3);
    EXPECT_FALSE(points[2]->CanSelect());
    EXPECT_EQ(points[3]->CurrentPointState(), PointState::OnSelect);
    EXPECT_EQ(left(), 6) << "moving on commits the point left";
    over(3, 200);
    EXPECT_EQ(left(), 5) << "leaving the points commits the marked one";
    over(5);
    EXPECT_EQ(points[5]->CurrentPointState(), PointState::OnSelect);
    button(false);
    EXPECT_EQ(left(), 4) << "lifting commits it";
    over(5);
    button(true);
    button(false);
    EXPECT_EQ(left(), 4) << "a picked point takes no second pick";
    EXPECT_EQ(points[4]->CurrentPointState(), PointState::Closeing) << "passed over by no finger";
    ASSERT_TRUE(FramesUntil([&] { return battle->Data().m_CurrentOpenedIndexPositionList.size() == 3; })) << Shown();
    EXPECT_EQ(battle->Data().m_CurrentOpenedIndexPositionList, (std::vector<int32_t>{2, 3, 5}));
}

// The fighters play their moves as clips: the first pick (250, key 25) is a hook against a dodge,
// then a hook against a hurt the boss keeps until the exchange ends in both standing idle; five
// idle seconds in the fight make the boss provoke, and when that clip ends it stands idle again.
TEST_F(HalvaneScene, TheFightersPlayTheirMovesAsClipsAndTheBossReturnsToIdle) {
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    auto* fight = battle->m_Fight.Get();
    engine::Animation* boss =
        engine::GameObject::Find("PBController/BonusGame/Fight/Boss1")->GetComponent<engine::Animation>();
    engine::Animation* boxer =
        engine::GameObject::Find("PBController/BonusGame/Fight/Boxer")->GetComponent<engine::Animation>();
    ASSERT_TRUE(boss && boxer);
    std::vector<std::string> bossMoves;
    auto watch = [&] {
        const std::string& move = fight->BossMove();
        if (bossMoves.empty() || bossMoves.back() != move) {
            bossMoves.push_back(move);
            EXPECT_TRUE(boss->IsPlaying(move)) << move;
        }
    };
    PressPlay();
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return fight->Exchanging();
    })) << Shown();
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return !fight->Exchanging();
    })) << Shown();
    ASSERT_GE(bossMoves.size(), 3u);
    EXPECT_EQ(bossMoves[bossMoves.size() - 3].substr(0, 6), "Dodge_");
    EXPECT_EQ(bossMoves[bossMoves.size() - 2].substr(0, 5), "Hurt_");
    EXPECT_EQ(bossMoves.back(), "Idle");
    EXPECT_TRUE(boxer->IsPlaying("Idle"));
    ASSERT_TRUE(FramesUntil([&] { return fight->BossMove() == "Provocative"; }, 30)) << Shown();
    const float provoked = engine::Time::time();
    EXPECT_TRUE(boss->IsPlaying("Provocative"));
    ASSERT_TRUE(FramesUntil([&] { return fight->BossMove() == "Idle"; }, 20)) << Shown();
    EXPECT_NEAR(engine::Time::time() - provoked, 1.5f, engine::Time::deltaTime());
    EXPECT_TRUE(boss->IsPlaying("Idle"));
}

// A tap picks the point tapped; a second tap on it, or a tap on a point while the machine is
// locked, picks nothing, and the lock also holds the exchange.
TEST_F(HalvaneScene, ATapPicksThePointTappedAndALockHoldsPicksAndTheExchange) {
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    const std::string level = "PBController/BonusGame/Points/Level1/";
    Tap(level + "Points_5");
    EXPECT_EQ(Battle()->Data().GetLastBallCount(), 6);
    Tap(level + "Points_5");
    EXPECT_EQ(Battle()->Data().GetLastBallCount(), 6);
    PBController::SetMachineLock(true);
    Tap(level + "Points_2");
    EXPECT_EQ(Battle()->Data().GetLastBallCount(), 6);
    for (int i = 0; i < 40; ++i) engine::Engine::Tick();
    EXPECT_EQ(Battle()->Data().CurrentShowingScore(), 0) << "no point opens while locked";
    PBController::SetMachineLock(false);
    ASSERT_TRUE(FramesUntil([&] { return Battle()->Data().CurrentShowingScore() > 0; })) << Shown();
    const auto& points = Battle()->m_Points->Points();
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[5]->CurrentPointState(), Korvane::Bingo::Halvane::BonusBoardPointController::PointState::Opened);
    EXPECT_EQ(Battle()->Data().m_CurrentOpenedIndexPositionList, std::vector<int32_t>{5});
    EXPECT_EQ(Battle()->Data().CurrentShowingScore(), points[5]->Score());

    // The battle's pick button takes the first free point once the exchange is over.
    ASSERT_TRUE(FramesUntil([&] { return Battle()->m_Points->PickingOpen(); })) << Shown();
    Tap("PBController/BonusGame/PickButton");
    EXPECT_EQ(Battle()->Data().GetLastBallCount(), 5);
    ASSERT_TRUE(FramesUntil([&] { return Battle()->Data().m_CurrentOpenedIndexPositionList.size() == 2; })) << Shown();
    EXPECT_EQ(Battle()->Data().m_CurrentOpenedIndexPositionList, (std::vector<int32_t>{5, 0}));
}

// A battle put back at each level, with some points open: the points, the win and the picks
// left are where the record left them, the level's music plays, the recorded state stays where
// it was while the views fight, and the level plays on to its end.
TEST_F(HalvaneScene, ABattlePutBackAtEachLevelResumesThereWithItsOpenedPoints) {
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    const struct {
        int32_t level, index, won;
        std::vector<int32_t> positions;
        int32_t opened;
    } cases[] = {
        {0, 1, 400, {3, 7}, 2},
        {1, 0, 2250, {}, 0},
        {2, 2, 6000, {0, 1, 11}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const EBonusState recorded = battle->GetCurrentState();
        battle->RecoverToSomeRound(c.level, c.index, c.won, c.positions);
        EXPECT_EQ(battle->GetCurrentState(), recorded);
        EXPECT_EQ(battle->Data().GetCurrentBossID(), c.level);
        EXPECT_EQ(battle->Data().m_CurrentOpenedIndex, c.opened);
        EXPECT_EQ(battle->Data().CurrentShowingScore(), c.won);
        const auto& points = battle->m_Points->Points();
        ASSERT_EQ(points.size(), 12u);
        for (int32_t position : c.positions)
            EXPECT_EQ(points[static_cast<size_t>(position)]->CurrentPointState(),
                      Korvane::Bingo::Halvane::BonusBoardPointController::PointState::Opened);
        EXPECT_TRUE(battle->m_Points->PickingOpen());
        // The level's own music, with no fight call to start it.
        const auto* player = Korvane::Bingo::Halvane::BingoAudioManager::Instance();
        ASSERT_TRUE(player && player->BGMClip());
        EXPECT_EQ(player->BGMClip()->name(), "Sound_BonusBG0" + std::to_string(c.level + 1));
        EXPECT_TRUE(player->BGMIsPlaying());
    }
    // The last level put back plays on: its picks fight and the battle is settled.
    PickTheLevel();
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::SettlementBonus; })) << Shown();
}

// A critical point: before its last punch the critical-hit board shows with its sound for the
// sound's second and hides, and the punch comes half a second later (a hit sounds the critical
// hit's own blow, a dodge its miss); a lock over that half second holds the punch in 1 s steps and
// shows the board again before it, and a board gone midway ends the wait on time. The level's picks
// score 250, then 150 twice.
TEST_F(HalvaneScene, ACriticalPointShowsItsBoardForItsSoundBeforeTheLastPunch) {
    ASSERT_NO_FATAL_FAILURE(IntoTheBattle());
    BonusGameManager* battle = Battle();
    const Korvane::Bingo::Halvane::BingoAudioManager* player = Korvane::Bingo::Halvane::BingoAudioManager::Instance();
    ASSERT_TRUE(player && battle->m_Fight->m_CriticleHitBoard);
    engine::GameObject* board = battle->m_Fight->m_CriticleHitBoard->gameObject();
    auto hears = [&](const std::string& name) {
        for (const auto& clip : player->PlayingEffects())
            if (clip->name() == name) return true;
        return false;
    };
    const struct {
        const char* name;
        bool lock, remove;
        const char* punch;
    } cases[] = {{"shown", false, false, "Sound_BonusHit03"},
                 {"locked over the punch", true, false, "Sound_BonusHitMiss"},
                 {"board gone midway", false, true, "Sound_BonusHitMiss"}};
    const float frame = engine::Time::deltaTime();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FramesUntil([&] { return battle->m_Points->PickingOpen() && !battle->m_Fight->Exchanging(); }))
            << Shown();
        const engine::KeyCode play = engine::Input::ButtonKeys("Play").front();
        engine::Input::InjectKey(play, true);
        engine::Engine::Tick();
        battle->Data().m_IsPlayingCriticalScore = true;
        engine::Input::InjectKey(play, false);
        ASSERT_TRUE(FramesUntil([&] { return battle->m_Fight->CriticalHitShowing(); })) << Shown();
        const float shown = engine::Time::time();
        EXPECT_TRUE(hears("Sound_BonusCriticalHit"));
        EXPECT_NE(Shown().find(", critical hit"), std::string::npos) << Shown();
        if (c.remove) {
            EXPECT_TRUE(board->activeSelf());
            engine::Object::DestroyImmediate(board);
            board = nullptr;
        }
        ASSERT_TRUE(FramesUntil([&] { return !battle->m_Fight->CriticalHitShowing(); }, 40)) << Shown();
        float hidden = engine::Time::time();
        EXPECT_NEAR(hidden - shown, 1.0f, frame * 1.01f);
        if (board) {
            EXPECT_FALSE(board->activeSelf());
        }
        if (c.lock) {
            // Locked from the board's end to past the punch's time: the punch waits a second, and
            // the board shows again for its sound before it.
            PBController::SetMachineLock(true);
            for (int i = 0; i < 3; ++i) engine::Engine::Tick();
            EXPECT_FALSE(hears(c.punch));
            PBController::SetMachineLock(false);
            ASSERT_TRUE(FramesUntil([&] { return battle->m_Fight->CriticalHitShowing(); }, 40)) << Shown();
            EXPECT_NEAR(engine::Time::time() - hidden, 0.5f + 1.0f, frame * 1.01f);
            ASSERT_TRUE(FramesUntil([&] { return !battle->m_Fight->CriticalHitShowing(); }, 40)) << Shown();
            hidden = engine::Time::time();
        }
        // The last punch half a second on, its sound 0.3 s after it, each within a frame.
        ASSERT_TRUE(FramesUntil([&] { return hears(c.punch); }, 40)) << Shown();
        EXPECT_NEAR(engine::Time::time() - hidden, 0.8f, frame * 2.01f);
    }
}

// The battle is entered and left behind the cover: each way it closes, the scene changes while it
// is closed, and it opens again before the battle fights or the base game goes on.
TEST_F(HalvaneScene, TheBattleIsEnteredAndLeftBehindTheCover) {
    using Korvane::Bingo::Halvane::DoorControl;
    using DoorState = DoorControl::DoorState;
    ASSERT_NO_FATAL_FAILURE(Open(1000000));
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    const auto* door = dynamic_cast<const DoorControl*>(Controller()->m_DoorControl.Get());
    ASSERT_NE(door, nullptr);
    std::vector<DoorState> seen;
    bool battleShownClosed = false;
    auto watch = [&] {
        if (seen.empty() || seen.back() != door->m_CurrentDoorState) seen.push_back(door->m_CurrentDoorState);
        if (door->m_CurrentDoorState == DoorState::Started && Battle() && Battle()->isActiveAndEnabled())
            battleShownClosed = true;
    };
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return Battle() && Battle()->GetCurrentState() == EBonusState::Fighting;
    })) << Shown();
    EXPECT_EQ(seen, (std::vector<DoorState>{DoorState::Idle, DoorState::Starting, DoorState::Started, DoorState::Ending,
                                            DoorState::Ended}));
    EXPECT_TRUE(battleShownClosed) << "the battle scene is put in place while the cover is closed";
    ASSERT_TRUE(FightLevelsFrom(0)) << Shown();
    seen.clear();
    PressPlay();
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return AtIdle();
    })) << Shown();
    EXPECT_EQ(seen, (std::vector<DoorState>{DoorState::Ended, DoorState::Starting, DoorState::Started,
                                            DoorState::Ending, DoorState::Ended}));
}

// The battle's voices and music go through the scene's sound player: the transition as a boss
// shows, the round call a second later, the fight call half a second into the fight call, each
// level's looping music from the fight on, paused by a machine lock and stopped when the boss
// falls; the level-up and, at the end, no battle music left playing in the base game. The boss
// page shows the level's boss picture from the bundle.
TEST_F(HalvaneScene, TheBattlesVoicesAndMusicPlayThroughTheSoundPlayer) {
    using Korvane::Bingo::Halvane::BingoAudioManager;
    ASSERT_NO_FATAL_FAILURE(Open(1000000));
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    BingoAudioManager* player = BingoAudioManager::Instance();
    ASSERT_NE(player, nullptr);
    std::map<std::string, float> firstHeard;
    std::map<EBonusState, float> entered;
    std::vector<std::string> music;
    auto watch = [&] {
        const float now = engine::Time::time();
        for (const auto& clip : player->PlayingEffects()) firstHeard.emplace(clip->name(), now);
        const std::string track = player->BGMIsPlaying() && player->BGMClip() ? player->BGMClip()->name() : "";
        if (music.empty() || music.back() != track) music.push_back(track);
        if (Battle()) entered.emplace(Battle()->GetCurrentState(), now);
    };
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return Battle() && Battle()->GetCurrentState() == EBonusState::Fighting;
    })) << Shown();
    const float frame = engine::Time::deltaTime();
    ASSERT_TRUE(firstHeard.contains("Sound_BonusTransition") && firstHeard.contains("Sound_OsRound1") &&
                firstHeard.contains("Sound_OsFight"));
    EXPECT_NEAR(firstHeard["Sound_BonusTransition"], entered[EBonusState::ShowCurrentBoss], frame);
    EXPECT_NEAR(firstHeard["Sound_OsRound1"] - firstHeard["Sound_BonusTransition"], 1.0f, frame * 1.01f);
    EXPECT_NEAR(firstHeard["Sound_OsFight"] - entered[EBonusState::StartFight], 0.5f, frame * 1.01f);
    EXPECT_EQ(music.back(), "Sound_BonusBG01");
    EXPECT_TRUE(player->BGMIsPlaying());
    const auto* page = engine::Object::FindObjectOfType<Korvane::Bingo::Halvane::BonusShowBossPageController>();
    ASSERT_TRUE(page && page->bossSprite);
    const auto& boss = page->bossSprite->sprite();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->name, "Free_DoorRight01");
    EXPECT_TRUE(boss->texture) << "the bundle's picture of the first boss";
    PBController::SetMachineLock(true);
    EXPECT_FALSE(player->BGMIsPlaying()) << "a lock pauses the music";
    PBController::SetMachineLock(false);
    EXPECT_TRUE(player->BGMIsPlaying());

    PickTheLevel();
    ASSERT_TRUE(FramesUntil([&] {
        watch();
        return Battle()->GetCurrentState() == EBonusState::Fighting && Battle()->Data().GetCurrentBossID() == 1;
    })) << Shown();
    ASSERT_TRUE(firstHeard.contains("Sound_OsLevelUp"));
    EXPECT_NEAR(firstHeard["Sound_OsLevelUp"] - entered[EBonusState::LevelUp], 0.5f, frame * 1.01f);
    EXPECT_TRUE(firstHeard.contains("Sound_OsRound2"));
    EXPECT_EQ(music, (std::vector<std::string>{"", "Sound_BonusBG01", "", "Sound_BonusBG02"}))
        << "the fallen boss's music stops before the next level's";
    ASSERT_TRUE(FightLevelsFrom(1)) << Shown();
    EXPECT_EQ(player->BGMClip()->name(), "Sound_BonusBG03") << "the lost level's music plays on to the settlement";
    PressPlay();
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_FALSE(player->BGMIsPlaying()) << "no battle music in the base game";
}

// A console player waits for a button to be listed before tapping it: from the extra-ball phase's
// first frame, neither extra-ball button is listed while the ball tray's blocker would swallow a
// tap on it, and a tap on each once listed takes: the purchase, then the end of the phase.
TEST_F(HalvaneScene, TheExtraBallButtonsAreListedOnlyWhenATapOnThemTakes) {
    ASSERT_NO_FATAL_FAILURE(Open(1000000));
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    const auto* tray = engine::Object::FindObjectOfType<BallController>();
    ASSERT_NE(tray, nullptr);
    auto listed = [](const std::string& button) { return Shown().find("[" + button + "] tap") != std::string::npos; };
    int held = 0;
    for (const char* button : {"BuyExtraBall", "CancelExtraBall"}) {
        ASSERT_TRUE(FramesUntil([&] {
            if (tray->ExtraBallBlockerEnabled()) {
                ++held;
                EXPECT_FALSE(listed("BuyExtraBall")) << Shown();
                EXPECT_FALSE(listed("CancelExtraBall")) << Shown();
            }
            return listed(button);
        })) << Shown();
        if (std::string(button) == "BuyExtraBall") {
            Tap(kExtraBall);
            ASSERT_TRUE(FramesUntil([&] { return bingotest::ExtraBallsOnTray() == 1; })) << Shown();
        } else {
            Tap(kEnd);
            ASSERT_TRUE(FramesUntil([&] { return State() != GameState::PlayExtraBall; })) << Shown();
        }
    }
    EXPECT_GT(held, 0) << "the blocker held the buttons for some frames";
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
}

namespace {
class HalvaneAutoPlay : public HalvaneScene, public ::testing::WithParamInterface<bingotest::ExtraBallPolicy> {};
}  // namespace

// Auto play from the scene's own menu over the seeded first round, which offers extra balls:
// BuyAll buys, BuyNone ends the phase without buying, Ask waits for the player.
TEST_P(HalvaneAutoPlay, TheExtraBallPolicyBuysEndsThePhaseOrWaits) {
    ASSERT_NO_FATAL_FAILURE(Open(100000));
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay(GetParam().type));
    ExpectFirstPhaseFollows(GetParam(), bingotest::ExtraBallsOnTray);
}

INSTANTIATE_TEST_SUITE_P(Policies, HalvaneAutoPlay, ::testing::ValuesIn(bingotest::ExtraBallPolicies()),
                         bingotest::ExtraBallPolicyName);

// Going home in a round's extra-ball phase leaves its win to the round: reopened and ended, the
// round pays it once.
TEST_F(HalvaneScene, ARoundLeftForHomeInItsExtraBallPhasePaysOnceWhenReopened) {
    ExpectARoundLeftForHomePaysOnce(1000000);
}

// The seed's first round comes to a free extra ball after three bought; the second, under auto
// play buying none, opens on a free one.
TEST_F(HalvaneScene, EndingThePhaseOnAFreeBallAsksFirstAndAutoPlayLeavesTheAnswerToThePlayer) {
    ASSERT_NO_FATAL_FAILURE(Open(1000000));
    ExpectTheFreeBallQuestion(Shown, {"Button_Info/Info", "Button_Play"});
    ExpectAutoPlayToLeaveTheFreeBallToThePlayer(Shown);
}

TEST_F(HalvaneScene, TheScreenHelpPagesWithItsButtonsAndClosesWithItsMask) { PagesTheScreenHelp(); }

TEST_F(HalvaneScene, ThePlayButtonWaitsBehindTheHelpPicturesUntilTheirReturnButtonClosesThem) {
    HoldsPlayBehindTheHelpPicturesUntilTheirReturn();
}

// The card marks of the card module, one per card place of the title's layout.
TEST_F(HalvaneScene, TheLinkMarkersFollowTheChosenAndTheRankedCards) {
    ExpectTheLinkMarkersToFollowTheCards("GUI/CardModule", 4, 3);
}

// The wild-ball question asks again at the next wild ball after one is placed.
TEST_F(HalvaneScene, TheNonBestNumberQuestionAsksAgainAfterAWildBallIsPlaced) {
    ExpectTheNonBestNumberQuestionToAskAgainAfterAWildBallIsPlaced();
}

// At the end of the deal the title's ball set tells only the cards and the patterns.
TEST_F(HalvaneScene, TheFrameIsNotToldTheDealtBallsAreOver) { ExpectTheFrameToHearTheDealtBallsAreOver(false); }

// A count shows the credit in every digit.
TEST_F(HalvaneScene, ACountShowsTheCreditInEveryDigit) { ExpectACountToShowTheCredit("123,456,789", "123,456,797"); }

// The title's demo film: on the GUI, played by the demo state from the video folder to its end.
TEST_F(HalvaneScene, TheDemoStatePlaysAFilmFromTheVideoFolderToItsEnd) { ExpectTheDemoStateToPlayAFilmToItsEnd(); }

// The pattern board writes a pay of 1,000 or more in thousands ("1.5-"), of a million or more in
// millions ("1.5/").
TEST_F(HalvaneScene, PatternPaysAreWrittenInThousandsFromAThousand) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    auto* icons = Controller()->PatternIcon->GetComponent<Duradez888IconController>();
    ASSERT_TRUE(icons);
    ExpectPriceTexts(icons->thousandsFrom, {{2, 10, "20"},
                                            {150, 10, "1.5-"},
                                            {400, 10, "4-"},
                                            {1500, 10, "15-"},
                                            {1500, 1000, "1.5/"},
                                            {999, 1, "999"},
                                            {1000, 1, "1-"}});
    icons->SetBet(10);
    const auto label = [&](int32_t k) { return PatternLabel(*icons, k); };
    // The title's pays 2, 20, 150 and 1500 at a bet of 10.
    EXPECT_EQ(label(0), "20");
    EXPECT_EQ(label(8), "200");
    EXPECT_EQ(label(17), "1.5-");
    EXPECT_EQ(label(20), "15-");
}

// The pattern board shows the pay of each of the title's 21 patterns, label by pattern id, where
// the scene places it.
TEST_F(HalvaneScene, ThePatternBoardShowsEachPatternsPay) {
    const std::vector<std::string> texts = ExpectThePatternPanelToShowEveryPatternsPay(1);
    ASSERT_EQ(texts.size(), 21u);
    EXPECT_EQ(texts[5], "8");
    EXPECT_EQ(texts[12], "45");
    EXPECT_EQ(texts[20], "1.5-");
    engine::Transform* icons = Controller()->PatternIcon->transform();
    for (const char* path : {"Pattern0/Text", "Pattern13/Text"})
        EXPECT_EQ(icons->Find(path)->localPosition(), engine::Vector3(0, 0, 0)) << path;
}

// While the balls are dealt Play only cuts their effects short and clicks without its sound; back
// in Idle it sounds again. Cells an award left at rest play on at the next round's start.
TEST_F(HalvaneScene, PlayClicksSilentlyWhileTheBallsAreDealtAndTheCellsPlayOnAtTheRoundsStart) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    engine::Transform* play = Controller()->gui->transform()->Find("UI_BoardUnder/Button_Play");
    ASSERT_TRUE(play);
    auto* click = play->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(click);
    auto* card = Controller()->CardModule->GetComponentInChildren<MainCardController>();
    ASSERT_TRUE(card && card->Cell(0));
    card->Cell(0)->SetAnimationSpeed(0);
    EXPECT_FALSE(click->mute);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    EXPECT_EQ(card->Cell(0)->AnimationSpeed(), 1.0f);
    EXPECT_TRUE(click->mute);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall || AtIdle(); })) << Shown();
    if (State() == GameState::PlayExtraBall) {
        SettleOffer();
        Tap(kEnd);
    }
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_FALSE(click->mute);
}

// A hold of Auto play ends with the click sound, at Idle and while the balls are dealt, where it
// makes them come one by one. Idle takes the long press off Play (a hold of it there plays on its
// release, as the title rules' table holds) and nothing gives it back while the balls are dealt.
TEST_F(HalvaneScene, AHeldAutoPlayClicksAsItsHoldEndsAndPlayTakesNoLongPressFromIdleOn) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    auto hold = [&](const char* button) {
        engine::Transform* place = Controller()->gui->transform()->Find(std::string("UI_BoardUnder/") + button);
        ASSERT_TRUE(place) << button;
        auto* symbol = place->gameObject()->GetComponent<Korvane::Bingo::Common::SymbolButton>();
        ASSERT_TRUE(symbol && symbol->IsUsingLongPress) << button;
        ClickCount clicks;
        symbol->OnMouseDown();
        ASSERT_TRUE(FramesUntil([&] { return symbol->longPressed; }, 200)) << button << ": " << Shown();
        EXPECT_EQ(clicks.heard, 1) << button;
        symbol->OnMouseUp();
        EXPECT_EQ(clicks.heard, 1) << button << ": the hold's release clicks nothing";
    };
    ASSERT_NO_FATAL_FAILURE(hold("Button_AutoPlay"));
    EXPECT_TRUE(AtIdle()) << "a hold's release starts nothing";
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    auto* balls = Controller()->BallSet->GetComponent<BallController>();
    ASSERT_TRUE(balls);
    const bool oneByOne = balls->playBallOneByOne;
    ASSERT_TRUE(Controller()
                    ->gui->transform()
                    ->Find("UI_BoardUnder/Button_Play")
                    ->gameObject()
                    ->GetComponent<engine::AudioSource>()
                    ->mute);
    auto* play = Controller()
                     ->gui->transform()
                     ->Find("UI_BoardUnder/Button_Play")
                     ->gameObject()
                     ->GetComponent<Korvane::Bingo::Common::SymbolButton>();
    ASSERT_TRUE(play);
    EXPECT_FALSE(play->IsUsingLongPress);
    ASSERT_NO_FATAL_FAILURE(hold("Button_AutoPlay"));
    EXPECT_EQ(State(), GameState::DealingBall);
    EXPECT_NE(balls->playBallOneByOne, oneByOne);
}

namespace {
// The host's game server answers the init with a round put back at its end after all ten extra
// balls, `extras`, were bought on the test cards.
void RecoverAtTheEnd(const std::vector<int32_t>& extras) {
    auto script = std::make_shared<bingotest::Script>();
    BingoGameServers::Register(BingoProtocol::GameType::Halvane, [script](const GameServerParams& p) {
        return std::make_unique<bingotest::ScriptedGameServer>(p, script, BingoProtocol::GameType::Halvane);
    });
    MessageDictionary record = bingotest::Recover(static_cast<int32_t>(RIZori::RecoverType::GameEnd), extras);
    std::vector<int32_t> positions(15, 0);
    for (int32_t i = 0; i < 10; ++i) positions[static_cast<size_t>(i)] = 30 + i;
    record.Set(RecoverReply::ExtraBallPositions, engine::Any(positions));
    record.Set(RecoverReply::CanBuyExtraBall, engine::Any(false));
    script->Answer(BingoCommand::Init,
                   [record](const MessageDictionary&, int32_t) { return std::vector<MessageDictionary>{record}; });
}
}  // namespace

// A round put back at its end after every one of its ten extra balls was bought keeps them on the
// tray: all forty balls show.
TEST_F(HalvaneScene, ARoundPutBackAtItsEndWithEveryExtraBallBoughtKeepsThemOnTheTray) {
    const std::vector<int32_t> dealt = bingotest::DealtBalls();
    std::vector<int32_t> extras;
    for (int32_t n = 1; extras.size() < 10; ++n)
        if (std::find(dealt.begin(), dealt.end(), n) == dealt.end()) extras.push_back(n);
    RecoverAtTheEnd(extras);
    Load(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() != GameState::None && State() != GameState::Init; })) << Shown();
    const auto* balls = engine::Object::FindObjectOfType<BallController>();
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->ballCount(), 40) << Shown();
}

// Put back at its end, the round shows the squeeze hint when a card was one cell short of a
// squeeze pattern at the last ball (39) and at the ball before; one that came one cell short only
// with the last ball shows none. Card 1's BigCross lacks cells 5, 8, 11 and 13 after the deal; the
// extra balls bring 5 and 8, then 11 at ball 38 or at ball 39, and never 13.
TEST_F(HalvaneScene, ARoundPutBackAtItsEndShowsTheSqueezeHintOnlyForASqueezeBeforeTheLastBall) {
    using bingotest::NumberOf;
    struct Case {
        const char* what;
        int32_t cellAt38, cellAt39;
        bool hint;
    };
    const Case cases[] = {{"one cell short from ball 38", 11, 14, true}, {"one cell short at ball 39", 14, 11, false}};
    for (const Case& c : cases) {
        // Cells 12 and 14 of the other cards bring none of their squeeze patterns near.
        std::vector<int32_t> extras{NumberOf(0, 5), NumberOf(0, 8)};
        for (int32_t card = 1; card < 4; ++card)
            for (int32_t cell : {12, 14}) extras.push_back(NumberOf(card, cell));
        extras.push_back(NumberOf(0, c.cellAt38));
        extras.push_back(NumberOf(0, c.cellAt39));
        RecoverAtTheEnd(extras);
        Load(100000);
        ASSERT_TRUE(FramesUntil([&] { return State() != GameState::None && State() != GameState::Init; }))
            << c.what << Shown();
        const auto& card = *PatternBingoManager::Instance().Cards()[0];
        EXPECT_TRUE(card.ary_bIsSqueeze()[39]) << c.what;
        EXPECT_EQ(card.ary_bIsSqueeze()[38], c.hint) << c.what;
        const auto* balls = engine::Object::FindObjectOfType<BallController>();
        ASSERT_NE(balls, nullptr);
        EXPECT_EQ(balls->m_bHasBeenTriggerSqueeze, c.hint) << c.what << Shown();
        Close();
        NewHost();
    }
}

// A denomination change the server confirmed in Idle lights the denomination the model now plays,
// whatever the button showed before.
TEST_F(HalvaneScene, IdleLightsTheDenominationTheServerConfirmed) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    CreditController* meters = Meters();
    ASSERT_TRUE(meters);
    meters->SetCurrentDenom(0);
    ASSERT_EQ(meters->DenomIndex(), 0);
    auto& model = PatternBingoManager::Instance();
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, 25.0f);
    ASSERT_TRUE(FramesUntil([&] { return model.fCurrentDenom() == 25.0f; })) << Shown();
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_EQ(meters->DenomIndex(), 1);
    EXPECT_FALSE(meters->bIsSendChangeDenomToServer());
}

// The squeeze hint and the lucky punch's ready pose end with the round's settlement: back in Idle
// neither shows.
TEST_F(HalvaneScene, TheSqueezeHintEndsWithTheRoundsSettlement) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    SettleOffer();
    Tap(kEnd);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Settlement; })) << Shown();
    auto* balls = engine::Object::FindObjectOfType<Korvane::Bingo::Halvane::Ball888Controller>();
    ASSERT_TRUE(balls && balls->SqueezeBonusDecorator);
    // Up as an offer that found a bonus pattern in reach leaves it.
    balls->SqueezeBonusDecorator->gameObject()->SetActive(true);
    balls->SwitchReadyLuckyPunch(true);
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_FALSE(balls->SqueezeBonusDecorator->gameObject()->activeSelf());
    ASSERT_TRUE(balls->luckyPunchCharacter);
    EXPECT_FALSE(balls->luckyPunchCharacter->IsReadyLuckyPunch());
}

// The card that wins the battle shows over the board's cover at half alpha, which clears as its
// effect ends; the cover is gone once the door has brought the battle in.
TEST_F(HalvaneScene, TheCardThatWinsTheBattleShowsOverTheBoardDimmedByHalf) {
    ASSERT_NO_FATAL_FAILURE(Open(1000000));
    engine::GameObject* splash = Controller()->m_BGSplash.Get();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->activeSelf());
    const auto alpha = [&] { return splash->GetComponent<engine::Renderer>()->material()->color().a; };
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    float darkest = 0;
    bool clearedWhileShown = false;
    ASSERT_NO_FATAL_FAILURE(PlayRefusingExtraBalls());
    ASSERT_TRUE(FramesUntil([&] {
        if (splash->activeSelf()) {
            darkest = std::max(darkest, alpha());
            clearedWhileShown = clearedWhileShown || (darkest > 0 && alpha() == 0);
        }
        return Battle() && Battle()->GetCurrentState() == EBonusState::Fighting;
    })) << Shown();
    EXPECT_FLOAT_EQ(darkest, 0.5f);
    EXPECT_TRUE(clearedWhileShown);
    EXPECT_FALSE(splash->activeSelf());
}

// The ring round the big ball lights while the lucky punch is ready and goes out when it is not;
// the board opens with it out.
TEST_F(HalvaneScene, TheBigBallsRingLightsWhileTheLuckyPunchIsReady) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    auto* balls = engine::Object::FindObjectOfType<Korvane::Bingo::Halvane::Ball888Controller>();
    ASSERT_TRUE(balls && balls->m_SqueezeBigBallRing && balls->luckyPunchCharacter);
    auto* ring = balls->m_SqueezeBigBallRing->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->color.a, 0.0f);
    for (const bool ready : {true, false, true}) {
        balls->SwitchReadyLuckyPunch(ready);
        ASSERT_TRUE(FramesUntil([&] { return !balls->m_SqueezeBigBallRing->enabled(); }, 60)) << "ready: " << ready;
        EXPECT_FLOAT_EQ(ring->color.a, ready ? 1.0f : 0.0f) << "ready: " << ready;
    }
}

// The end of each win's presentation readies the lucky punch exactly while a card still squeezes.
TEST_F(HalvaneScene, TheEndOfAWinsPresentationReadiesTheLuckyPunchWhileACardSqueezes) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    int64_t before = 0;
    ASSERT_TRUE(PlayToAWinningOffer(before)) << Shown();
    auto& model = PatternBingoManager::Instance();
    auto* balls = engine::Object::FindObjectOfType<Korvane::Bingo::Halvane::Ball888Controller>();
    auto* module = Controller()->CardModule->GetComponent<CardModuleController>();
    ASSERT_TRUE(balls && balls->luckyPunchCharacter && module);
    int32_t won = -1;
    for (int32_t b = 0; b < 30 && won < 0; ++b)
        if (const auto* cards = model.QueryWonCardID(b); cards && !cards->empty()) won = b;
    ASSERT_GE(won, 0) << "the round won on a dealt ball";
    const bool squeezes = balls->HasSqueezePattern();
    for (const bool was : {true, false}) {
        balls->SwitchReadyLuckyPunch(was);
        module->ShowBallAndPatternOver({won, 0});
        EXPECT_EQ(balls->luckyPunchCharacter->IsReadyLuckyPunch(), squeezes) << "ready before: " << was;
    }
}

// The seed whose first round, every extra ball bought, leaves card 3 one number from its
// Blackout after the eighth with its BigCross and SuperSquare already won.
using HalvaneHintTitle =
    bingotest::SceneTitle<Tormelis::Halvane::Halvane, PatternBingoManager, BingoProtocol::GameType::Halvane, 55>;
class HalvaneHintScene : public bingotest::TitleScene<HalvaneHintTitle> {};

// The one-ball-to-bonus hint shows at an offer only while some card can still complete its
// BigCross or SuperSquare one number away: a card one number from its Blackout alone shows none.
TEST_F(HalvaneHintScene, TheOneBallToBonusHintShowsOnlyWhileABonusPatternIsInReach) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    auto& model = PatternBingoManager::Instance();
    const auto* balls = engine::Object::FindObjectOfType<BallController>();
    ASSERT_TRUE(balls && balls->SqueezeBonusDecorator);
    const auto hintUp = [&] { return balls->SqueezeBonusDecorator->gameObject()->activeSelf(); };
    const auto bonusInReach = [&] {
        return std::any_of(model.Cards().begin(), model.Cards().end(), [](const auto& card) {
            const auto& possible = card->vec_iPossiblePatternID();
            return std::any_of(possible.begin(), possible.end(), [](int32_t id) { return id == 17 || id == 19; });
        });
    };
    const auto blackoutOnlyAway = [&] {
        return std::any_of(model.Cards().begin(), model.Cards().end(), [&](const auto& card) {
            return card->ary_bIsSqueeze()[static_cast<size_t>(balls->ballCount() - 1)];
        });
    };
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    ASSERT_TRUE(OfferSettled());
    int heldBack = 0;
    while (State() == GameState::PlayExtraBall && model.bCanPlayExtraBall()) {
        SCOPED_TRACE(balls->ballCount());
        if (hintUp()) {
            EXPECT_TRUE(bonusInReach()) << Shown();
        } else if (blackoutOnlyAway() && !bonusInReach()) {
            ++heldBack;
        }
        const int32_t bought = model.iCurrentExtraBallIdx();
        Tap(kExtraBall);
        ASSERT_TRUE(FramesUntil([&] { return model.iCurrentExtraBallIdx() > bought || model.bTriggerWildBall(); }))
            << Shown();
        if (model.bTriggerWildBall()) {
            PBNotificationCenter::Instance().PostNotification(
                nullptr, BingoNotice::SetWildBall,
                std::to_string(std::max(model.iWildBestPossibleCardID(), 0)) + "_" +
                    std::to_string(model.iPossibleCandidate()));
            ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall || AtIdle(); })) << Shown();
        }
        ASSERT_TRUE(OfferSettled());
    }
    EXPECT_GT(heldBack, 0) << "no offer found a card one number from its Blackout alone";
}

// The lucky punch's ready pose ends with the extra balls, before the settlement counts the win;
// the squeeze hint stays up until the settlement's end.
TEST_F(HalvaneScene, TheLuckyPunchsReadyPoseEndsWithTheExtraBalls) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    SettleOffer();
    auto* balls = engine::Object::FindObjectOfType<Korvane::Bingo::Halvane::Ball888Controller>();
    ASSERT_TRUE(balls && balls->SqueezeBonusDecorator && balls->luckyPunchCharacter);
    // Up as an offer that found a bonus pattern in reach leaves it.
    balls->SqueezeBonusDecorator->gameObject()->SetActive(true);
    balls->SwitchReadyLuckyPunch(true);
    ASSERT_TRUE(balls->luckyPunchCharacter->IsReadyLuckyPunch());
    Controller()->Machine()->ChangeCurrentStateTo(GameState::FinishExtraBall);
    ASSERT_EQ(State(), GameState::Settlement);
    EXPECT_FALSE(balls->luckyPunchCharacter->IsReadyLuckyPunch());
    EXPECT_TRUE(balls->SqueezeBonusDecorator->gameObject()->activeSelf());
}

namespace {
// The lobby's side: counts the "GameDisconnect" it is sent.
class HalvaneLobbyProbe : public engine::Behaviour {
public:
    void GameDisconnect() { ++told; }
    int32_t told = 0;
};
}  // namespace

ENGINE_TYPE(HalvaneLobbyProbe, "HalvaneSceneTests.HalvaneLobbyProbe") {
    type.Base<engine::Behaviour>().Method("GameDisconnect", &HalvaneLobbyProbe::GameDisconnect);
}

// The board shows a lock or an error until the machine is unlocked and tells the lobby nothing
// itself; only a lost device, server or connection sends the game back to the lobby, once.
TEST_F(HalvaneScene, TheBoardsLocksKeepThePlayerInTheGameUnlessTheConnectionIsLost) {
    ASSERT_TRUE(OpenAtIdle(100000)) << Shown();
    auto* board = engine::Object::FindObjectOfType<MessageBoardController>();
    ASSERT_TRUE(board && board->tmTitle && board->tmContent);
    auto* lobby = engine::GameObject::Create("LobbyController")->AddComponent<HalvaneLobbyProbe>();
    struct Case {
        int32_t notice, data;
        const char* title;
        const char* content;
        int32_t told;
    };
    const Case cases[] = {
        {BingoNotice::UI_Lock, static_cast<int32_t>(udeLimitLockType::Credit), "System Lock", "Over Credit Limit", 0},
        {BingoNotice::ErrorCode, -60004, "Machine Lock", "BV Stacker Full", 0},
        {BingoNotice::ErrorCode, -10004, "Machine Lock", "Stacker Door Open", 0},
        {BingoNotice::ErrorCode, -50005, "Machine Lock", "TP Disconnect", 1},
        {BingoNotice::ErrorCode, -60001, "Machine Lock", "BV Com Error", 1},
        {BingoNotice::ErrorCode, -10002, "ServerError", "", 1},
        {BingoNotice::Disconnect, 0, "Disconnect", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notice) + " " + std::to_string(c.data));
        lobby->told = 0;
        if (c.notice == BingoNotice::Disconnect)
            PBNotificationCenter::Instance().PostNotification(nullptr, c.notice);
        else
            PBNotificationCenter::Instance().PostNotification(nullptr, c.notice, c.data);
        EXPECT_EQ(board->tmTitle->text, c.title);
        EXPECT_EQ(board->tmContent->text, c.content);
        EXPECT_EQ(lobby->told, c.told);
        EXPECT_TRUE(Controller()->bIsLock());
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_UNLOCK,
                                                          static_cast<int32_t>(udeMachineLockType::Normal));
        EXPECT_FALSE(Controller()->bIsLock());
    }
}

// Out of Idle the lower board takes the denomination and bet buttons away and leaves the others:
// Play and Auto play still answer while the balls are dealt. Back in Idle the two come back.
TEST_F(HalvaneScene, TheLowerBoardTakesOnlyTheDenominationAndBetAwayOutOfIdle) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    engine::Transform* under = Controller()->gui->transform()->Find("UI_BoardUnder");
    ASSERT_TRUE(under);
    const auto enabled = [&](const char* path) {
        engine::Transform* button = under->Find(path);
        const auto* collider = button ? button->gameObject()->GetComponent<engine::Collider>() : nullptr;
        return collider && collider->enabled();
    };
    const char* const away[] = {"Button_Denom/Denom", "Button_CardBet/BtnIncreaseBet", "Button_CardBet/BtnDecreaseBet"};
    for (const char* path : away) EXPECT_TRUE(enabled(path)) << path;
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    for (const char* path : away) EXPECT_FALSE(enabled(path)) << path;
    for (const char* path : {"Button_Play", "Button_AutoPlay"}) EXPECT_TRUE(enabled(path)) << path;
    EXPECT_FALSE(enabled("Button_CardCount/BtnAddCard")) << "the card count is the round's";
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall || AtIdle(); })) << Shown();
    if (State() == GameState::PlayExtraBall) {
        SettleOffer();
        Tap(kEnd);
    }
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    for (const char* path : away) EXPECT_TRUE(enabled(path)) << path;
}

// Leaving Idle greys the denomination button with its touch; Idle lights it again.
TEST_F(HalvaneScene, TheDenominationButtonGreysAsTheLowerBoardTakesItAway) {
    ExpectTheDenomButtonToGreyWhileTakenAway(GameState::Idle);
}

// The help pictures take Play out of touch until they close.
TEST_F(HalvaneScene, TheHelpTakesPlayOutOfTouchUntilItCloses) { HoldsTheseButtonsWhileTheHelpIsUp({"Button_Play"}); }

// Halvane's texture registry holds its own seven groups in their order, each whole, with the last
// three slots left empty.
TEST_F(HalvaneScene, TheTextureRegistryHoldsTheTitlesSevenGroupsWhole) {
    ASSERT_TRUE(OpenAtIdle(1000)) << Shown();
    const TextureManager* registry = TextureManager::Instance();
    ASSERT_NE(registry, nullptr);
    const std::vector<std::pair<std::string, int32_t>> groups{{"Common", 48}, {"Chest", 48},      {"Bonus", 101},
                                                              {"Bingo", 149}, {"PatternMask", 3}, {"Expanding", 44},
                                                              {"Hit", 20}};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(registry->GetTextureGroup(groups[i].first), static_cast<int32_t>(i)) << groups[i].first;
        EXPECT_EQ(registry->GetTextureCountInGroup(static_cast<int32_t>(i)), groups[i].second) << groups[i].first;
    }
    for (int32_t slot = 7; slot < 10; ++slot) EXPECT_EQ(registry->GetTextureCountInGroup(slot), 0) << slot;
    EXPECT_EQ(registry->GetTextureGroup("Pattern_Mask"), -1);
}
