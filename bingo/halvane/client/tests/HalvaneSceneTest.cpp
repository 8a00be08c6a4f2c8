#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/BingoConsole.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/tests/HostFrames.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattleAnimController.h"
#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"
#include "bingo/halvane/client/views/BonusBoardPointController.h"
#include "bingo/halvane/client/views/BonusGameManager.h"
#include "bingo/halvane/model/PatternBingoManager.h"
#include "bingo/halvane/server/Halvane.h"
#include "bingo/host/BingoDummyServer.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/SceneManager.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

using namespace Korvane::Bingo::Client;
using Korvane::Bingo::Halvane::BonusGameManager;
using Korvane::Bingo::Halvane::EBonusState;
using RIZori::Halvane::PatternBingoManager;

namespace {

const std::filesystem::path kBundle = engine::Settings::ContentDir() / "bundles" / "halvane";
constexpr const char* kPlay = "PBController/GUI/UI_BoardUnder/Button_Play";
constexpr const char* kEnd = "PBController/GUI/UI_BoardUnder/Button_End";
// The seed whose second round, its extra balls refused, wins card 2 a battle of three levels.
constexpr uint64_t kBattleSeed = 94;

std::string Shown() {
    std::string text;
    for (const std::string& line : BingoConsole::Lines()) text += line + "\n";
    return text;
}

// The shipped Halvane scene over the real host on a free port, its server dealing from a seed.
class HalvaneScene : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PBController::SetMachineLock(false);
        Tormelis::Halvane::Halvane::Register();
        Tormelis::Halvane::Halvane::UseSeededSource(kBattleSeed);
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    void TearDown() override {
        if (PBController* controller = Controller()) engine::Object::DestroyImmediate(controller->gameObject());
        if (bundle) bundle->Unload(true);
        if (PatternBingoManager::HasInstance()) PatternBingoManager::Instance().Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        BingoDummyServer::SetRecoverRecordFile({});
        Tormelis::Halvane::Halvane::UseSeededSource(std::nullopt);
        PBController::SetMachineLock(false);
        LobbyGameUpdate::GameSuspend() = false;
        EngineFixture::TearDown();
    }
    void Open(int64_t credit) {
        host->SetGame(
            BingoProtocol::GameType::Halvane, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(kBundle).Build(), "halvane");
        ASSERT_TRUE(bundle);
        engine::SceneManager::LoadScene("BingoBase");
        ASSERT_TRUE(FramesUntil([&] { return Controller() != nullptr; }));
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    }
    static bool AtIdle() { return State() == GameState::Idle && Controller()->Idle()->bIsArmed(); }
    static PBController* Controller() { return engine::Object::FindObjectOfType<PBController>(); }
    static BonusGameManager* Battle() { return engine::Object::FindObjectOfType<BonusGameManager>(); }
    static GameState State() { return Controller() ? Controller()->CurrentState() : GameState::None; }
    static bool FramesUntil(const std::function<bool()>& condition, int frames = 20000) {
        return bingotest::FramesUntil(condition, frames);
    }
    static void PressPlay() {
        const engine::KeyCode key = engine::Input::ButtonKeys("Play").front();
        engine::Input::InjectKey(key, true);
        engine::Engine::Tick();
        engine::Input::InjectKey(key, false);
        engine::Engine::Tick();
    }
    void Tap(const std::string& path) {
        std::ostringstream printed;
        engine::ConsolePresenter presenter(printed);
        presenter.Execute("tap " + path);
        EXPECT_EQ(printed.str().find("nothing took the tap"), std::string::npos) << printed.str();
    }
    // A round whose extra balls are refused, up to where it leaves the extra-ball phase.
    void PlayRefusingExtraBalls() {
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
        // The phase takes the End button once its offer shows.
        for (int i = 0; i < 12; ++i) engine::Engine::Tick();
        Tap(kEnd);
        ASSERT_TRUE(FramesUntil([&] { return State() != GameState::PlayExtraBall; })) << Shown();
    }
    // Into round 2's battle, at the fight of its first level.
    void IntoTheBattle() {
        Open(1000000);
        PlayRefusingExtraBalls();
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
        PlayRefusingExtraBalls();
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::BonusEnter; })) << Shown();
        ASSERT_NE(Battle(), nullptr);
        ASSERT_TRUE(FramesUntil([&] { return Battle()->GetCurrentState() == EBonusState::Fighting; })) << Shown();
    }
    // Picks every point the level has left, one Play at a time.
    static void PickTheLevel() {
        while (Battle()->Data().GetLastBallCount() > 0) PressPlay();
    }

    BingoDummyServer* host = nullptr;
    std::shared_ptr<engine::AssetBundle> bundle;
};

}  // namespace

// Card 2's battle from its start: the cover, the boss page and the fight call take their times,
// each level's picks fight in picking order, the final points of levels 1 and 2 fell their bosses
// and are reported once each before what follows them, the third boss wins and the settlement's
// Play ends the battle; the round then pays its cards' 1,500 and the battle's 12,100 once, with the
// game, the model and the host on one credit.
TEST_F(HalvaneScene, TheBattlePlaysThreeLevelsThroughItsStatesAndTheRoundPaysOnce) {
    Open(1000000);
    PlayRefusingExtraBalls();
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    std::vector<std::pair<EBonusState, float>> states;
    bingotest::Recorder notes({BingoNotice::FinalBallPosition, BingoNotice::BonusRoundData, BingoNotice::EndBonusGame});
    PlayRefusingExtraBalls();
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
    PressPlay();
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();

    using S = EBonusState;
    std::vector<S> order;
    for (const auto& [s, at] : states) order.push_back(s);
    EXPECT_EQ(order,
              (std::vector<S>{S::StartBonusGame, S::ShowCurrentBoss, S::StartFight, S::Fighting, S::LevelUp,
                              S::ShowCurrentBoss, S::StartFight, S::Fighting, S::LevelUp, S::ShowCurrentBoss,
                              S::StartFight, S::Fighting, S::SettlementBonus, S::EndBonusGame, S::CloseingBonusGame}));
    // The presentation's times on the manual clock, within a frame.
    const float frame = engine::Time::deltaTime();
    ASSERT_GE(states.size(), 4u);
    EXPECT_NEAR(states[1].second - states[0].second, 2.0f, frame);
    EXPECT_NEAR(states[2].second - states[1].second, 4.5f, frame);
    EXPECT_NEAR(states[3].second - states[2].second, 2.8f, frame);
    EXPECT_NEAR(states[5].second - states[4].second, 2.0f, frame);

    // One final-point report per level, each before the next level's first record.
    EXPECT_EQ(notes.Count(BingoNotice::FinalBallPosition), 3);
    EXPECT_EQ(notes.Count(BingoNotice::EndBonusGame), 1);
    EXPECT_TRUE(notes.Saw(BingoNotice::BonusRoundData, 1)) << "the battle's last record is marked final";
    EXPECT_EQ(host->TotalCredit() - before, 1500 + 12100);
    EXPECT_EQ(static_cast<int64_t>(RIZori::PatternBingoModel::Current()->Money()), host->TotalCredit());
}

// The exchanges sound their punches, the first level's final point with the knock-out; the
// fallen boss shakes and sinks until the level-up, and stands again when shown next.
TEST_F(HalvaneScene, TheExchangesSoundTheirPunchesAndTheFallenBossSinksUntilTheLevelUp) {
    IntoTheBattle();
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
    EXPECT_LT(boss->position().z, stood.z - 100) << "sinking for the outcome's 2.5 s";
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

// A tap picks the point tapped; a second tap on it, or a tap on a point while the machine is
// locked, picks nothing, and the lock also holds the exchange.
TEST_F(HalvaneScene, ATapPicksThePointTappedAndALockHoldsPicksAndTheExchange) {
    IntoTheBattle();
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
// left are where the record left them, the recorded state stays where it was while the views
// fight, and the level plays on to its end.
TEST_F(HalvaneScene, ABattlePutBackAtEachLevelResumesThereWithItsOpenedPoints) {
    IntoTheBattle();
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
    }
    // The last level put back plays on: its picks fight and the battle is settled.
    PickTheLevel();
    ASSERT_TRUE(FramesUntil([&] { return battle->GetCurrentState() == EBonusState::SettlementBonus; })) << Shown();
}

namespace {
struct Policy {
    AutoPlayManager::ExtraBallType type;
    bool buys, ends;
};
class HalvaneAutoPlay : public HalvaneScene, public ::testing::WithParamInterface<Policy> {};
std::string PolicyName(const ::testing::TestParamInfo<Policy>& info) {
    switch (info.param.type) {
        case AutoPlayManager::ExtraBallType::BuyAll: return "BuyAll";
        case AutoPlayManager::ExtraBallType::BuyNone: return "BuyNone";
        case AutoPlayManager::ExtraBallType::Ask: return "Ask";
    }
    return "Unknown";
}
int32_t ExtraBallsBought() {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!model) return 0;
    return static_cast<int32_t>(std::count_if(model->vec_cExtraBalls().begin(), model->vec_cExtraBalls().end(),
                                              [](const auto& ball) { return ball.m_iBallNumber > 0; }));
}
}  // namespace

// Auto play from the scene's own menu over the seeded first round, which offers extra balls:
// BuyAll buys, BuyNone ends the phase without buying, Ask waits for the player.
TEST_P(HalvaneAutoPlay, TheExtraBallPolicyBuysEndsThePhaseOrWaits) {
    const Policy policy = GetParam();
    Open(100000);
    AutoPlayManager* menu = AutoPlayManager::Instance();
    ASSERT_NE(menu, nullptr);
    menu->OpenMenu();
    ASSERT_GE(menu->AutoRoundtoggle.size(), 2u);
    for (size_t k = 0; k < menu->AutoRoundtoggle.size(); ++k) menu->AutoRoundtoggle[k]->SetIsOnWithoutNotify(k == 1);
    const auto choice = static_cast<size_t>(policy.type);
    for (size_t k = 0; k < menu->ExtraBallTypetoggle.size(); ++k)
        menu->ExtraBallTypetoggle[k]->SetIsOnWithoutNotify(k == choice);
    menu->AutoProcessStart();
    EXPECT_EQ(AutoPlayManager::CurrentExtraType(), policy.type);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    bool left = false;
    for (int i = 0; i < 16; ++i) {
        engine::Engine::Tick();
        left = left || State() != GameState::PlayExtraBall;
    }
    FramesUntil([&] { return ExtraBallsBought() > 0 || State() != GameState::PlayExtraBall; }, 240);
    EXPECT_EQ(ExtraBallsBought() > 0, policy.buys) << Shown();
    EXPECT_EQ(left || State() != GameState::PlayExtraBall, policy.ends) << Shown();
    EXPECT_TRUE(menu->AutoState());
}

INSTANTIATE_TEST_SUITE_P(Policies, HalvaneAutoPlay,
                         ::testing::Values(Policy{AutoPlayManager::ExtraBallType::BuyAll, true, false},
                                           Policy{AutoPlayManager::ExtraBallType::BuyNone, false, true},
                                           Policy{AutoPlayManager::ExtraBallType::Ask, false, false}),
                         PolicyName);
