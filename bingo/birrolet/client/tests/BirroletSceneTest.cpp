#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/birrolet/client/BonusStates.h"
#include "bingo/birrolet/client/views/BonusBigBall.h"
#include "bingo/birrolet/client/views/BonusGameManager.h"
#include "bingo/birrolet/client/views/BonusMainCardController.h"
#include "bingo/birrolet/client/views/BonusPlayBall.h"
#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"
#include "bingo/birrolet/client/views/DoorControl.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BonusBaseButton.h"
#include "bingo/common/client/views/BonusHitEffect.h"
#include "bingo/common/client/views/CardBigAwardEffect.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/client/views/PatternLineController.h"
#include "bingo/common/client/views/SimpleTextureEffect.h"
#include "bingo/common/client/views/TextureManager.h"
#include "bingo/common/client/views/TextureStorage.h"
#include "bingo/common/tests/CreditCountUp.h"
#include "bingo/common/tests/TitleScene.h"
#include "core/EventManager.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/effects/MotionBlurBingo.h"
#include "ui/effects/SequenceController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>

using namespace Korvane::Bingo::Client;
using Korvane::Bingo::Birrolet::BonusGameManager;
using Korvane::Bingo::Birrolet::BonusPlayBall;
using Korvane::Bingo::Birrolet::DoorControl;
using RIZori::Birrolet::PatternBingoManager;

namespace {

constexpr const char* kPlay = "PBController/GUI/UI_BoardUnder/Button_Play";

constexpr auto Shown = bingotest::ConsoleShown;
constexpr auto ExtraBallsBought = bingotest::ExtraBallsOnTray;

using BirroletTitle =
    bingotest::SceneTitle<Tormelis::Birrolet::Birrolet, PatternBingoManager, BingoProtocol::GameType::Birrolet, 1>;

class BirroletScene : public bingotest::TitleScene<BirroletTitle> {
protected:
    static BonusGameManager* Bonus() { return engine::Object::FindObjectOfType<BonusGameManager>(); }
    static GameState BonusState() { return Bonus() ? Bonus()->CurrentBonusState() : GameState::None; }
    static void PressPlay() { PressKey(engine::Input::ButtonKeys("Play").front()); }
    // The game opened with `credit`, at rest at Idle with its buttons armed: its credit meter, or
    // null when Idle never came.
    CreditController* MetersAtIdle(int64_t credit) {
        Open(credit);
        if (!FramesUntil([&] { return AtIdle(); })) return nullptr;
        return Controller()->gui->GetComponent<CreditController>();
    }
    // Seed 18853's first round goes into the bonus game on card 2: true once its idle hint shows.
    bool AtTheSeededBonusGame() {
        Tormelis::Birrolet::Birrolet::UseSeededSource(18853);
        if (!OpenAtIdle(1001000)) return false;
        Tap(kPlay);
        return FramesUntil(
            [&] { return BonusState() == GameState::BonusIdle && Bonus()->IdleState()->IsShowedBonusHint(); });
    }
};

}  // namespace

// The bonus game's two cameras keep its 1600 x 900 design in view: a screen narrower than 16:9
// widens both alike, so the blur still lies over the picture it blurs.
TEST_F(BirroletScene, TheBonusCamerasWidenToKeepTheDesignOnANarrowerScreen) {
    engine::Screen::SetResolution(1024, 768);
    Open(1000);
    engine::Screen::Reset();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* name : {"CameraMain_1600*900", "CameraMotionBlur_1600*900"}) {
        engine::GameObject* camera = engine::GameObject::Find(name);
        ASSERT_NE(camera, nullptr) << name;
        EXPECT_FLOAT_EQ(camera->GetComponent<engine::Camera>()->orthographicSize, 600) << name;
    }
}

TEST_F(BirroletScene, ARoundPlaysFromThePlayButtonToTheEndOfItsDealtBalls) {
    ASSERT_TRUE(OpenAtIdle(1000));
    EXPECT_TRUE(Shown().starts_with("game: Birrolet, state: Idle (buttons armed)\n")) << Shown();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() == 960; }));
    ASSERT_TRUE(FramesUntil([&] {
        return State() != GameState::DealingBall && State() != GameState::StartDealingBall &&
               State() != GameState::RoundStart;
    })) << Shown();
    EXPECT_TRUE(State() == GameState::PlayExtraBall || State() == GameState::Idle || State() == GameState::Settlement ||
                State() == GameState::RoundEnd || State() == GameState::FinishDealingBall)
        << Shown();
}

namespace {
class BirroletAutoPlay : public BirroletScene, public ::testing::WithParamInterface<bingotest::ExtraBallPolicy> {};
}  // namespace

// Auto play from the scene's own menu, ten rounds, over a seeded round that offers extra balls:
// BuyAll buys, BuyNone ends the phase without buying, Ask waits for the player.
TEST_P(BirroletAutoPlay, TheExtraBallPolicyBuysEndsThePhaseOrWaits) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(2);
    ASSERT_TRUE(OpenAtIdle(100000));
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay(GetParam().type));
    EXPECT_EQ(AutoPlayManager::Instance()->LeftRounds(), 9);
    ExpectFirstPhaseFollows(GetParam(), ExtraBallsBought);
}

INSTANTIATE_TEST_SUITE_P(Policies, BirroletAutoPlay, ::testing::ValuesIn(bingotest::ExtraBallPolicies()),
                         bingotest::ExtraBallPolicyName);

// The lobby holds the game while a panel of its own is open, as its daily panel is at the first
// idle: a tap on Play starts no round under it. Closed, the game's idle comes back whole after
// each round.
TEST_F(BirroletScene, EndingTheExtraBallPhaseBringsIdleBackWithPlaySoASecondRoundStarts) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(2);
    ASSERT_TRUE(OpenAtIdle(100000));
    LobbyGameUpdate::GameSuspend() = true;
    Tap(kPlay);
    for (int i = 0; i < 30; ++i) engine::Engine::Tick();
    EXPECT_EQ(State(), GameState::Idle) << Shown();
    EXPECT_EQ(host->TotalCredit(), 100000) << "no stake under the panel";
    LobbyGameUpdate::GameSuspend() = false;
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    Tap("PBController/GUI/UI_BoardUnder/Button_End");
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle; })) << Shown();
    const std::string idle = Shown();
    EXPECT_NE(idle.find(std::string("[Play] tap ") + kPlay), std::string::npos) << idle;
    EXPECT_EQ(idle.find("Button_End"), std::string::npos) << idle;
    EXPECT_EQ(idle.find("Button_ExtraBall"), std::string::npos) << idle;
    const int64_t credit = host->TotalCredit();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() == credit - 40; })) << Shown();
    EXPECT_TRUE(FramesUntil([&] { return State() != GameState::Idle; })) << Shown();
}

// Auto play started under the lobby's panel plays its first round (the menu's start presses Play
// itself); the idle after it comes back whole but starts no second round until the lobby lets the
// game go.
TEST_F(BirroletScene, AutoPlayStartsItsSecondRoundAfterEndingTheFirstsExtraBallPhaseOnceTheLobbyLetsTheGameGo) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(2);
    ASSERT_TRUE(OpenAtIdle(100000));
    LobbyGameUpdate::GameSuspend() = true;
    AutoPlayManager* menu = AutoPlayManager::Instance();
    ASSERT_NE(menu, nullptr);
    menu->OpenMenu();
    for (size_t k = 0; k < menu->AutoRoundtoggle.size(); ++k) menu->AutoRoundtoggle[k]->SetIsOnWithoutNotify(k == 1);
    const auto buyNone = static_cast<size_t>(AutoPlayManager::ExtraBallType::BuyNone);
    for (size_t k = 0; k < menu->ExtraBallTypetoggle.size(); ++k)
        menu->ExtraBallTypetoggle[k]->SetIsOnWithoutNotify(k == buyNone);
    menu->AutoProcessStart();
    ASSERT_EQ(menu->LeftRounds(), 9);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Idle && Controller()->Idle()->bIsArmed(); })) << Shown();
    for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    EXPECT_EQ(State(), GameState::Idle) << Shown();
    EXPECT_EQ(menu->LeftRounds(), 9);
    EXPECT_EQ(host->TotalCredit(), 100000 - 40) << "no second stake under the panel";
    LobbyGameUpdate::GameSuspend() = false;
    ASSERT_TRUE(FramesUntil([&] { return menu->LeftRounds() == 8; })) << Shown();
    EXPECT_TRUE(FramesUntil([&] { return State() != GameState::Idle; })) << Shown();
    EXPECT_EQ(host->TotalCredit(), 100000 - 2 * 40);
    EXPECT_TRUE(menu->AutoState());
}

// The device's back key in the middle of a round quits the application, lobby or not, and asks
// the lobby for no home; the round is kept for the next start.
TEST_F(BirroletScene, TheBackKeyMidRoundQuitsTheApplication) {
    using ::Common::Event::EventManager;
    using ::Common::Event::EventTable::LobbyUpdate;
    ASSERT_TRUE(OpenAtIdle(1000));
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; }));

    EventManager::ExInitialize();
    int homes = 0;
    const ::Common::Event::EventCallback home([&homes](const ::Common::Event::EventParam&) { ++homes; });
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::Home, home);
    PressKey(engine::KeyCode::Escape);
    EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::Home, home);
    EXPECT_EQ(homes, 0);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(host->TotalCredit(), 1000 - 40) << "the round is neither ended nor paid";
}

// The win counts into Birrolet's credit meter at any frame length and any rolling speed the scene
// may set, a speed of 0 included, and the count ends on the credit it aimed at: by its frames, or,
// where a frame is worth less than half a credit, by the press that finishes it.
class BirroletCreditCount : public BirroletScene, public ::testing::WithParamInterface<bingotest::CountCase> {
protected:
    BirroletCreditCount() { frameSeconds = GetParam().frame; }
};

TEST_P(BirroletCreditCount, TheCreditCountUpEndsOnItsCreditByItsFramesOrByThePress) {
    CreditController* meters = MetersAtIdle(1000);
    ASSERT_NE(meters, nullptr);
    bingotest::ExpectTheCountUpEndsOnItsCredit(*meters, GetParam());
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrameLengths, BirroletCreditCount, bingotest::CountCases());

// The shipped scene at 60 frames a second.
class BirroletSceneAt60 : public BirroletScene {
protected:
    BirroletSceneAt60() { frameSeconds = 1.0f / 60; }
};

// The shipped scene counts a bonus round's 23,820 into the credit in seconds.
TEST_F(BirroletSceneAt60, ABigWinCountsInSeconds) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(20261227);
    CreditController* meters = MetersAtIdle(100000);
    ASSERT_NE(meters, nullptr);
    const uint64_t before = meters->_credit;
    meters->Win(23820);
    FramesUntil([&] { return meters->state() == CreditState::TakeWin; });
    int frames = 0;
    while (meters->_credit != before + 23820 && frames < 60 * 60) {
        engine::Engine::Tick();
        ++frames;
    }
    EXPECT_EQ(meters->_credit, before + 23820);
    EXPECT_LE(frames, 60 * 10) << "frames of 1/60 s the count took";
    EXPECT_TRUE(FramesUntil([&] { return AtIdle(); }));
}

// In settlement the cabinet's Play key leaves a running count alone (Play is down and the Stop
// standing in its place answers no key); a tap on that Stop finishes the count at once.
TEST_F(BirroletScene, ThePlayKeyLeavesACountAndStopFinishesIt) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(20261227);
    CreditController* meters = MetersAtIdle(100000);
    ASSERT_NE(meters, nullptr);
    // A count of one credit a second stays running until something finishes it.
    meters->rollingSpeed = 1;
    std::ostringstream printed;
    engine::ConsolePresenter presenter(printed);
    const bool counting = FramesUntil([&] {
        if (AtIdle()) presenter.Execute(std::string("tap ") + kPlay);
        if (State() == GameState::PlayExtraBall) presenter.Execute("tap PBController/GUI/UI_BoardUnder/Button_End");
        return State() == GameState::Settlement && meters->state() == CreditState::TakeWin && meters->FinalWin() > 0;
    });
    ASSERT_TRUE(counting) << Shown();
    const uint64_t target = meters->_credit + meters->_win;
    PressPlay();
    EXPECT_LT(meters->_credit, target) << Shown();
    EXPECT_EQ(State(), GameState::Settlement) << Shown();
    Tap("PBController/GUI/UI_BoardUnder/Button_Stop");
    EXPECT_EQ(meters->_credit, target) << Shown();
    EXPECT_TRUE(FramesUntil([&] { return State() != GameState::Settlement; })) << Shown();
    EXPECT_EQ(meters->_credit, static_cast<uint64_t>(host->TotalCredit()));
}

// A denomination the title does not offer is never sent as an index (-1): the model keeps its
// denomination and says which one it refused.
TEST_F(BirroletScene, ADenominationOutsideTheTitlesSetIsNeverSent) {
    ASSERT_TRUE(OpenAtIdle(1000));
    RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    ASSERT_NE(model, nullptr);
    const float before = model->fCurrentDenom();
    ASSERT_EQ(std::find(model->DenomSet().begin(), model->DenomSet().end(), 3.7f), model->DenomSet().end());
    std::vector<std::string> refusals;
    const engine::LogLevel level = engine::Log::MinimumLevel();
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);  // the model's trace says why
    const int sink = engine::Log::AddSink([&refusals](const engine::LogRecord& record) {
        if (record.message.find("is no denomination") != std::string::npos) refusals.push_back(record.message);
    });
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, 3.7f);
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    engine::Log::RemoveSink(sink);
    engine::Log::SetMinimumLevel(level);
    EXPECT_EQ(model->fCurrentDenom(), before);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find("ChangeDenom: 3.7 is no denomination of this game"), std::string::npos) << refusals[0];
    EXPECT_EQ(State(), GameState::Idle);
}

// Entering the bonus greys the denomination button with its touch; Idle lights it again.
TEST_F(BirroletScene, TheDenominationButtonGreysAsTheLowerBoardTakesItAway) {
    ExpectTheDenomButtonToGreyWhileTakenAway(GameState::BonusEnter);
}

// A round left in its bonus game outlives the host through its record file: a new host, as after
// a restart of the app, comes back into the bonus game at the round it had reached, plays the
// rounds left, and pays what the round pays when nothing stops it (seed 18853: 5,500 on the cards
// and 18,320 in the bonus game on a bet of 40); the file goes once the round has ended.
TEST_F(BirroletScene, ARoundLeftInItsBonusGameComesBackAtItsRoundAfterARestartAndPaysOnce) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(18853);
    const std::filesystem::path file = engine::testing::FreshFolder("birrolet-restart") / "bingo-recovery.json";
    BingoDummyServer::SetRecoverRecordFile(file);
    NewHost();  // the host made in SetUp had no file; the next one reads it
    ASSERT_TRUE(OpenAtIdle(1001000));
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] {
        return BonusState() == GameState::BonusIdle && Bonus()->IdleState()->IsShowedBonusHint();
    })) << Shown();
    PressPlay();
    // Round 4 plays: rounds 1 to 3 are on record, and their wins are what the round starts from.
    ASSERT_TRUE(FramesUntil([&] { return Bonus() && Bonus()->CurrentRound() == 4; })) << Shown();
    const int32_t wonBefore = Bonus()->CurrentWinNumber();
    ASSERT_TRUE(FramesUntil([&] { return Bonus()->CurrentBall() > 10; })) << Shown();
    const int32_t card = Bonus()->iCurrentCardID();
    const int64_t credit = host->TotalCredit();
    EXPECT_EQ(credit, 1001000 - 40);
    ASSERT_TRUE(std::filesystem::exists(file));

    Close();
    NewHost();
    Open(credit);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::BonusEnter && BonusState() == GameState::BonusPlay; }))
        << Shown();
    EXPECT_EQ(Bonus()->iCurrentCardID(), card);
    EXPECT_EQ(Bonus()->CurrentWinNumber(), wonBefore) << "rounds 1 to 3 counted, round 4 to play again";
    EXPECT_LE(Bonus()->CurrentRound(), 4);
    const auto resultShown = [&] { return Bonus()->transform()->Find("ResultPanel")->gameObject()->activeSelf(); };
    ASSERT_TRUE(FramesUntil(resultShown)) << Shown();
    EXPECT_EQ(Bonus()->CurrentRound(), 8);
    EXPECT_EQ(Bonus()->CurrentWinNumber(), 18320);
    // The result panel adds the bonus win to the base game's; the card's play ends, and Play is
    // taken, only once its sound has ended: a press before then is lost, not kept for later.
    const auto shown = [&](const char* path) {
        return Bonus()->transform()->Find(path)->gameObject()->GetComponent<engine::TextMesh>()->text;
    };
    EXPECT_EQ(shown("ResultPanel/BonusWin"), "18,320");
    EXPECT_EQ(shown("ResultPanel/GameWin"), "5,500");
    EXPECT_EQ(shown("ResultPanel/TotalWin"), "23,820");
    EXPECT_FALSE(Bonus()->IsFinishShowWon());
    EXPECT_EQ(BonusState(), GameState::BonusPlay);
    PressPlay();
    for (int i = 0; i < 4; ++i) engine::Engine::Tick();
    EXPECT_EQ(BonusState(), GameState::BonusPlay);
    ASSERT_TRUE(FramesUntil([&] { return BonusState() == GameState::BonusFinish; })) << Shown();
    EXPECT_TRUE(Bonus()->IsFinishShowWon());
    EXPECT_EQ(RIZori::PatternBingoModel::Current()->BonusGameRound(), 7) << "round 8 goes with the card's end";
    PressPlay();
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_EQ(host->TotalCredit(), 1001000 - 40 + 5500 + 18320);
    EXPECT_EQ(static_cast<int64_t>(PatternBingoManager::Instance().TotalCredit()), host->TotalCredit());
    EXPECT_FALSE(std::filesystem::exists(file)) << "cleared once the round ended";
}

// The bonus board shows the base game's win as the round enters its bonus game (seed 18853:
// 5,500), also when the round comes back after a restart, left at the board's start or in its
// fourth round.
class BirroletBonusBoardAfterRestart : public BirroletScene, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(LeftAt, BirroletBonusBoardAfterRestart, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ItsFourthRound" : "ItsStart"; });

TEST_P(BirroletBonusBoardAfterRestart, TheBonusBoardShowsTheBaseGamesWin) {
    const auto gameWin = [] {
        engine::GameObject* shown = engine::GameObject::Find("PBController/BonusGame/Number_Game_Win");
        auto* text = shown ? shown->GetComponent<engine::TextMesh>() : nullptr;
        return text ? text->text : std::string("none");
    };
    Tormelis::Birrolet::Birrolet::UseSeededSource(18853);
    const std::filesystem::path file = engine::testing::FreshFolder("birrolet-board-win") / "bingo-recovery.json";
    BingoDummyServer::SetRecoverRecordFile(file);
    NewHost();
    ASSERT_TRUE(OpenAtIdle(1001000));
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] {
        return BonusState() == GameState::BonusIdle && Bonus()->IdleState()->IsShowedBonusHint();
    })) << Shown();
    EXPECT_EQ(gameWin(), "5,500");
    if (GetParam()) {
        PressPlay();
        ASSERT_TRUE(FramesUntil([&] { return Bonus() && Bonus()->CurrentRound() == 4; })) << Shown();
    }
    const int64_t credit = host->TotalCredit();
    Close();
    NewHost();
    Open(credit);
    const GameState resumed = GetParam() ? GameState::BonusPlay : GameState::BonusIdle;
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::BonusEnter && Bonus() && BonusState() == resumed; }))
        << Shown();
    EXPECT_EQ(gameWin(), "5,500") << Shown();
}

// A large card's big award follows the Birrolet pattern table: BigCross, DoubleH and SuperSquare
// with their masks, Blackout (20) as the bingo award, and the two-line patterns without one.
TEST_F(BirroletScene, TheLargeCardsBigAwardFollowsTheTitlesPatternTable) {
    ASSERT_TRUE(OpenAtIdle(100000));
    MainCardController* card = nullptr;
    for (MainCardController* each : Controller()->CardModule->GetComponentsInChildren<MainCardController>(true))
        if (each->iCardType == CardType::FourCard && each->m_AwardEffect) card = each;
    ASSERT_NE(card, nullptr);
    CardBigAwardEffect* effect = card->m_AwardEffect.Get();
    // The extra effect plays beside the DoubleH and SuperSquare awards, not beside BigCross's.
    engine::GameObject* extra = effect->m_ChildEffect.Get();
    ASSERT_NE(extra, nullptr);
    auto* extraEffect = extra->GetComponent<SimpleTextureEffect>();
    ASSERT_NE(extraEffect, nullptr);
    const struct {
        int32_t pattern;
        bool shows;
        eMaskType mask;
        eAwardType award;
        bool extra;
    } cases[] = {{12, false, eMaskType::MASK_NONE, eAwardType::AWARD_COMMON, false},
                 {14, false, eMaskType::MASK_NONE, eAwardType::AWARD_COMMON, false},
                 {15, false, eMaskType::MASK_NONE, eAwardType::AWARD_COMMON, false},
                 {17, true, eMaskType::MASK_BigCross, eAwardType::AWARD_COMMON, false},
                 {18, true, eMaskType::MASK_DoubleH, eAwardType::AWARD_COMMON, true},
                 {19, true, eMaskType::MASK_Square, eAwardType::AWARD_COMMON, true},
                 {20, true, eMaskType::MASK_NONE, eAwardType::AWARD_BINGO, false}};
    // The card's own award starts from the ball's first pattern of 17 to 20.
    EXPECT_EQ(card->AwardPatternFrom, 17);
    for (const auto& c : cases) {
        effect->BeginPatternEffect(c.pattern);
        EXPECT_EQ(effect->m_bEnable(), c.shows) << c.pattern;
        if (c.shows) {
            EXPECT_EQ(effect->mask(), c.mask) << c.pattern;
            EXPECT_EQ(effect->award(), c.award) << c.pattern;
        }
        // The Blackout's plane is laid across Birrolet's card at its own x.
        if (c.award == eAwardType::AWARD_BINGO) {
            EXPECT_EQ(effect->transform()->localPosition().x, 279.0f);
        }
        EXPECT_EQ(extra->activeSelf(), c.extra) << c.pattern;
        EXPECT_EQ(extraEffect->m_bEnable(), c.extra) << c.pattern;
        effect->FinishEffect();
        EXPECT_FALSE(extra->activeSelf()) << c.pattern;
    }
}

// Each expanding ball holds the balls while it burns, flies to its column and expands it, one step
// after the other; its column is marked only once the expansion has played.
// The bonus scene's start button and its play button each start the card's bonus game from a
// tap; the play button then stays dimmed and takes no second tap.
class BirroletBonusStartTap : public BirroletScene, public ::testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Buttons, BirroletBonusStartTap,
                         ::testing::Values("PBController/BonusGame/Button_Bonus_Start",
                                           "PBController/BonusGame/Button_Bonus_Play"));

// The card that wins the bonus game shows over the board's cover at half alpha; the cover is gone
// once the door has brought the bonus side in.
TEST_F(BirroletScene, TheCardThatWinsTheBonusShowsOverTheBoardDimmedByHalf) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(18853);
    ASSERT_TRUE(OpenAtIdle(1001000)) << Shown();
    engine::GameObject* splash = Controller()->m_BGSplash.Get();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->activeSelf());
    float darkest = 0;
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] {
        if (splash->activeSelf())
            darkest = std::max(darkest, splash->GetComponent<engine::Renderer>()->material()->color().a);
        return BonusState() == GameState::BonusIdle && Bonus()->IdleState()->IsShowedBonusHint();
    })) << Shown();
    EXPECT_FLOAT_EQ(darkest, 0.5f);
    EXPECT_FALSE(splash->activeSelf());
}

TEST_P(BirroletBonusStartTap, ATapStartsTheBonusGame) {
    ASSERT_TRUE(AtTheSeededBonusGame()) << Shown();
    Tap(GetParam());
    EXPECT_TRUE(FramesUntil([&] { return BonusState() == GameState::BonusPlay; }, 10)) << Shown();
    EXPECT_FALSE(Bonus()->m_BonusStartButton->activeSelf());
    ASSERT_TRUE(Bonus()->StartButton());
    engine::GameObject* play = Bonus()->StartButton()->PlayButton.Get();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->name(), "Button_Bonus_Play");
    EXPECT_FALSE(play->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(Bonus()->StartButton()->OnClick.Empty());
}

TEST_F(BirroletScene, AnExpandingBallBurnsFliesAndExpandsItsColumnWhileTheBallsWait) {
    ASSERT_TRUE(AtTheSeededBonusGame()) << Shown();
    PressPlay();
    using Child = Korvane::Bingo::Birrolet::BonusPlayState::eChildPlayState;
    const auto columnMarked = [](const BonusGameManager& bonus) {
        const int32_t column = bonus.iExpandingColumn();
        if (column < 0) return false;
        for (int32_t row = 0; row < 3; ++row)
            if (!bonus.Marked()[static_cast<size_t>(column * 3 + row)]) return false;
        return true;
    };
    int sequences = 0;
    std::string steps;
    int32_t ball = -1;
    bool flewShrinking = false;
    // The scene's blur camera is found by its name; it blurs the flight only.
    ASSERT_TRUE(Bonus()->m_MotionBlurEffect);
    EXPECT_EQ(Bonus()->m_MotionBlurEffect->gameObject()->name(), "CameraMotionBlur_1600*900");
    ASSERT_TRUE(Bonus()->MainCamera());
    EXPECT_EQ(Bonus()->MainCamera()->gameObject()->name(), "CameraMain_1600*900");
    const auto blurred = [](const BonusGameManager& bonus) { return bonus.m_MotionBlurEffect->enabled(); };
    EXPECT_FALSE(blurred(*Bonus()));
    ASSERT_TRUE(FramesUntil([&] {
        const BonusGameManager* bonus = Bonus();
        if (BonusState() != GameState::BonusPlay) return false;
        if (bonus->IsBigBallOut() && bonus->m_BigBall->transform()->localScale().x < 1.0f) flewShrinking = true;
        if (bonus->PlayState()->ChildState() != Child::PLAYCENTER) {
            if (ball >= 0) {
                // The sequence has ended: its three steps ran in order and the column is marked.
                EXPECT_EQ(steps, "bGc") << "the flight alone is blurred";
                EXPECT_FALSE(blurred(*bonus));
                EXPECT_TRUE(columnMarked(*bonus));
                EXPECT_FLOAT_EQ(bonus->m_BigBall->transform()->localScale().x, 1.0f) << "the big ball is back";
                EXPECT_FLOAT_EQ(bonus->m_BigBall->transform()->localPosition().y, 250.0f);
                EXPECT_EQ(bonus->iCurrentExpandingBallIndex(), -1);
                ++sequences;
            }
            ball = -1;
            return sequences >= 3 && flewShrinking;
        }
        if (ball < 0) {
            ball = bonus->CurrentBall();
            steps.clear();
            EXPECT_EQ(bonus->iCurrentExpandingBallIndex(), ball - 1);
        }
        EXPECT_EQ(bonus->CurrentBall(), ball) << "no ball runs during the sequence";
        char step = bonus->IsPlayingExpandingBallEffect() ? 'b'
                    : bonus->IsBigBallOut()               ? 'g'
                    : bonus->IsPlayingCenterEffect()      ? 'c'
                                                          : '-';
        if (step != '-' && blurred(*bonus)) step = static_cast<char>(std::toupper(step));
        if (step != '-' && (steps.empty() || steps.back() != step)) steps += step;
        return false;
    })) << Shown();
}

// A round's first four expanding balls burn on the common sequence and shake the common burning
// ball, the fifth on its own sequence with its own ball; each bottoming out shakes the camera for
// a second, and the column's expansion plays its one pass on the card before the column is marked.
TEST_F(BirroletScene, TheFifthExpandingBallOfARoundBurnsOnItsOwnAndEachBottomingShakesTheCamera) {
    ASSERT_TRUE(AtTheSeededBonusGame()) << Shown();
    PressPlay();
    const auto shaking = [](const engine::Ref<engine::GameObject>& object) {
        const auto* shaker = object ? object->GetComponent<engine::CameraShake>() : nullptr;
        return shaker && shaker->secondsLeft() > 0;
    };
    std::string burns;
    bool wasBurning = false, cameraShook = false, expansionPlayed = false;
    ASSERT_TRUE(FramesUntil([&] {
        const BonusGameManager* bonus = Bonus();
        if (bonus->CurrentRound() > 4 || BonusState() != GameState::BonusPlay) return true;
        const bool burning = bonus->IsPlayingExpandingBallEffect();
        if (burning && !wasBurning) {
            const bool special = bonus->The5thExpandingBallEffect->IsPlaying();
            EXPECT_NE(special, bonus->m_ExpandingBallEffect->IsPlaying());
            EXPECT_EQ(special, bonus->IsToPlaySpecialHitCenter());
            burns += special ? '5' : '1';
        }
        wasBurning = burning;
        if (shaking(bonus->The5thBurningObject)) {
            EXPECT_TRUE(bonus->IsToPlaySpecialHitCenter());
        }
        cameraShook = cameraShook || shaking(bonus->m_CameraShake);
        if (bonus->IsPlayingCenterEffect()) {
            expansionPlayed = true;
            EXPECT_TRUE(bonus->m_CardManager->m_ExpandEffect->gameObject()->activeSelf());
        }
        return false;
    })) << Shown();
    EXPECT_NE(burns.find("11115"), std::string::npos) << burns;
    EXPECT_TRUE(cameraShook);
    EXPECT_TRUE(expansionPlayed);
    EXPECT_FALSE(Bonus()->m_SpecialHitEffect->gameObject()->activeSelf());
}

// The bonus round's 35 balls come from one pool made once: they leave one after the other in pool
// order, each to the slot of its round position, and a ball that completes patterns holds every
// flying ball while each pattern's sound plays, its pay joining the running win as the sound
// starts, and the music fades out meanwhile; the round ends on the round's win with every ball in
// its slot.
TEST_F(BirroletScene, TheBonusBallsLeaveOneByOneToTheirSlotsAndAWonPatternHoldsThemForItsSound) {
    ASSERT_TRUE(AtTheSeededBonusGame()) << Shown();
    BonusGameManager* bonus = Bonus();
    const auto& balls = bonus->AllBalls();
    ASSERT_EQ(balls.size(), 35u);
    for (size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i]->gameObject()->name(), "PlayBall_" + std::to_string(i));
        EXPECT_FALSE(balls[i]->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(balls[i]->transform()->localPosition().z, i < 12 ? -700.0f : i < 23 ? -632.0f : -564.0f);
    }
    const engine::Transform* slots = bonus->transform()->Find("BallSlots");
    ASSERT_NE(slots, nullptr);
    const auto* model = dynamic_cast<const PatternBingoManager*>(RIZori::PatternBingoModel::Current());
    const int32_t roundWon =
        model->GetBonusResultSetByCardID(bonus->iCurrentCardID())->GetEachRoundWon()[0] * model->iBet();
    const engine::AudioSource* sounds = bonus->m_AudioSource.Get();
    ASSERT_NE(sounds, nullptr);
    PressPlay();
    std::vector<bool> arrived(35, false);
    int32_t launched = 0, won = 0, patterns = 0, lastPattern = -1;
    const engine::AudioSource* music = bonus->GetComponent<engine::AudioSource>();
    float quietest = 1;
    ASSERT_TRUE(FramesUntil([&] {
        if (bonus->CurrentRound() != 1) return bonus->CurrentRound() > 1;
        // Once all have arrived the round's end sends them home.
        if (bonus->IsAllBallReached() && !balls.back()->gameObject()->activeSelf()) return false;
        EXPECT_GE(bonus->CurrentBall(), launched) << "balls only leave";
        launched = bonus->CurrentBall();
        for (size_t i = 0; i < balls.size(); ++i) {
            const BonusPlayBall* ball = balls[i].Get();
            EXPECT_EQ(ball->gameObject()->activeSelf(), static_cast<int32_t>(i) < launched) << i;
            if (!ball->gameObject()->activeSelf() || ball->IsPlaying()) continue;
            const engine::Vector3 slot = slots->Find("Slot_" + std::to_string(i))->position();
            EXPECT_LT((ball->transform()->position() - slot).magnitude(), 0.02f) << i;
            arrived[i] = true;
        }
        if (bonus->ShowingPattern() >= 0) {
            quietest = std::min(quietest, music->volume());
            for (const auto& ball : balls) EXPECT_FALSE(ball->IsMoving()) << "every ball waits for the pattern";
            if (bonus->CurrentWinNumber() != won || bonus->ShowingPattern() != lastPattern) {
                ++patterns;
                EXPECT_TRUE(sounds->isPlaying()) << "the pattern's sound plays";
            }
        }
        EXPECT_GE(bonus->CurrentWinNumber(), won);
        won = bonus->CurrentWinNumber();
        lastPattern = bonus->ShowingPattern();
        return false;
    })) << Shown();
    EXPECT_EQ(std::count(arrived.begin(), arrived.end(), true), 35);
    EXPECT_EQ(won, roundWon) << "the patterns' pays add up to the round's win";
    EXPECT_GT(patterns, 0);
    EXPECT_LT(quietest, 0.5f) << "the music fades while the balls wait";
    EXPECT_TRUE(music->isPlaying());
    ASSERT_TRUE(FramesUntil([&] { return music->volume() == 1.0f; })) << "and comes back as they fly";
}

// The blackout's ball (seed 18853: round 4, ball 31) shows the treasure animation once; a machine
// lock holds its frame, and it hides itself when its frames have played.
TEST_F(BirroletScene, ABlackoutPlaysTheTreasureWhichHoldsUnderTheLockAndHidesAtItsEnd) {
    ASSERT_TRUE(AtTheSeededBonusGame()) << Shown();
    BonusGameManager* bonus = Bonus();
    engine::SpriteSheetAnimation* treasure = bonus->m_BingoTreasure.Get();
    ASSERT_NE(treasure, nullptr);
    EXPECT_FALSE(treasure->gameObject()->activeSelf()) << "hidden as the manager wakes";
    ASSERT_TRUE(bonus->m_HitEffect);
    EXPECT_FALSE(bonus->m_HitEffect->gameObject()->activeSelf()) << "so is the hit flash";
    PressPlay();
    int shownBefore = 0;
    ASSERT_TRUE(FramesUntil([&] {
        if (bonus->ShowingPattern() == 20) return true;
        if (treasure->gameObject()->activeSelf()) ++shownBefore;
        return bonus->CurrentRound() > 4;
    })) << Shown();
    EXPECT_EQ(shownBefore, 0) << "only the blackout shows it";
    ASSERT_EQ(bonus->ShowingPattern(), 20) << Shown();
    EXPECT_EQ(bonus->CurrentRound(), 4);
    ASSERT_TRUE(treasure->gameObject()->activeSelf());
    EXPECT_TRUE(treasure->isPlaying());
    EXPECT_EQ(treasure->currentClip(), "BingoTreasure");

    bonus->OnMachineLock(true);
    const int32_t frame = treasure->currentFrame();
    for (int i = 0; i < 30; ++i) engine::Engine::Tick();
    EXPECT_TRUE(treasure->isPaused());
    EXPECT_EQ(treasure->currentFrame(), frame);
    EXPECT_TRUE(treasure->gameObject()->activeSelf());
    bonus->OnMachineLock(false);
    EXPECT_TRUE(treasure->isPlaying());
    ASSERT_TRUE(FramesUntil([&] { return !treasure->gameObject()->activeSelf(); })) << Shown();
    EXPECT_EQ(treasure->currentFrame(), static_cast<int32_t>(treasure->clips.front().frames.size()) - 1);
}

// A pause holds every flying ball and the big ball where they are; lifted, they fly on. While a
// won pattern holds the balls, the pause and its end leave them held until the pattern is over.
TEST_F(BirroletScene, APauseOfTheBonusGameHoldsTheBallsAndKeepsAPatternsHoldWhenLifted) {
    ASSERT_TRUE(AtTheSeededBonusGame()) << Shown();
    BonusGameManager* bonus = Bonus();
    PressPlay();
    const auto flying = [&] {
        for (const auto& ball : bonus->AllBalls())
            if (ball->IsMoving()) return ball.Get();
        return static_cast<BonusPlayBall*>(nullptr);
    };
    ASSERT_TRUE(FramesUntil([&] { return flying() && bonus->m_BigBall->IsShown(); })) << Shown();
    BonusPlayBall* ball = flying();
    bonus->SetPauseGame(true);
    engine::Engine::Tick();
    const engine::Vector3 at = ball->transform()->position();
    const int32_t launched = bonus->CurrentBall();
    for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    EXPECT_EQ(flying(), nullptr);
    EXPECT_EQ(ball->transform()->position(), at);
    EXPECT_EQ(bonus->CurrentBall(), launched);
    EXPECT_FALSE(bonus->m_BigBall->enabled()) << "the big ball holds too";
    bonus->SetPauseGame(false);
    ASSERT_TRUE(FramesUntil([&] { return bonus->CurrentBall() > launched; })) << Shown();
    EXPECT_TRUE(bonus->m_BigBall->enabled());

    ASSERT_TRUE(FramesUntil([&] { return bonus->ShowingPattern() >= 0; })) << Shown();
    const int32_t pattern = bonus->ShowingPattern();
    bonus->SetPauseGame(true);
    engine::Engine::Tick();
    EXPECT_FALSE(bonus->m_AudioSource->isPlaying()) << "the pattern's sound holds";
    bonus->SetPauseGame(false);
    engine::Engine::Tick();
    EXPECT_EQ(flying(), nullptr) << "the pattern still holds the balls";
    EXPECT_EQ(bonus->ShowingPattern(), pattern);
    EXPECT_TRUE(bonus->m_AudioSource->isPlaying());
    ASSERT_TRUE(FramesUntil([&] { return flying() != nullptr; })) << Shown();
}

// The auto button tapped while the balls are being dealt stops auto play after that round: the
// deal finishes, the round settles (its extra-ball phase, if offered, left to the player), Idle
// comes back with Play and the Auto Play face, and the next round plays by hand.
class BirroletAutoStopInDeal : public BirroletScene, public ::testing::WithParamInterface<float> {
protected:
    BirroletAutoStopInDeal() { frameSeconds = GetParam(); }
};

TEST_P(BirroletAutoStopInDeal, TheRoundDealtWhenAutoPlayStopsEndsAndThePlayerPlaysOn) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(2);
    ASSERT_TRUE(OpenAtIdle(100000));
    AutoPlayManager* menu = AutoPlayManager::Instance();
    ASSERT_NE(menu, nullptr);
    constexpr const char* kAuto = "PBController/GUI/UI_BoardUnder/Button_AutoPlay";
    Tap(kAuto);
    Tap("PBController/GUI/AutoPlay/Rounds/10");
    Tap("PBController/GUI/AutoPlay/ExtraBall/BuyNone");
    Tap("PBController/GUI/AutoPlay/Start");
    ASSERT_TRUE(menu->AutoState());
    // A round after the first whose deal leads to an extra-ball offer, stopped as its deal begins.
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    ASSERT_TRUE(FramesUntil([&] {
        return menu->LeftRounds() <= 8 && State() == GameState::DealingBall && model->bCanPlayExtraBall();
    })) << Shown();
    Tap(kAuto);
    EXPECT_FALSE(menu->AutoState());
    EXPECT_EQ(AutoPlayManager::CurrentExtraType(), AutoPlayManager::ExtraBallType::Ask);
    ASSERT_TRUE(FramesUntil([&] { return State() != GameState::DealingBall; })) << "the deal finishes\n" << Shown();
    const bool ended = FramesUntil([&] {
        if (State() == GameState::PlayExtraBall) Tap("PBController/GUI/UI_BoardUnder/Button_End");
        return AtIdle();
    });
    ASSERT_TRUE(ended) << Shown();
    const std::string idle = Shown();
    EXPECT_NE(idle.find(std::string("[Play] tap ") + kPlay), std::string::npos) << idle;
    EXPECT_NE(idle.find(std::string("[AutoPlay] tap ") + kAuto), std::string::npos) << idle;
    EXPECT_EQ(idle.find("auto play: "), std::string::npos) << idle;
    const int64_t credit = host->TotalCredit();
    EXPECT_EQ(static_cast<int64_t>(Controller()->gui->GetComponent<CreditController>()->_credit), credit);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return host->TotalCredit() == credit - 40; })) << Shown();
    EXPECT_TRUE(FramesUntil([&] { return State() != GameState::Idle && State() != GameState::DealingBall; }))
        << Shown();
    EXPECT_FALSE(menu->AutoState());
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, BirroletAutoStopInDeal, ::testing::Values(0.25f, 1.0f / 60));

// Going home in a round's extra-ball phase leaves its win to the round: reopened and ended, the
// round pays it once.
TEST_F(BirroletScene, ARoundLeftForHomeInItsExtraBallPhasePaysOnceWhenReopened) {
    ExpectARoundLeftForHomePaysOnce(1000000);
}

TEST_F(BirroletScene, TheScreenHelpPagesWithItsButtonsAndClosesWithItsMask) { PagesTheScreenHelp(); }

TEST_F(BirroletScene, ThePlayButtonWaitsBehindTheHelpPicturesUntilTheirReturnButtonClosesThem) {
    HoldsPlayBehindTheHelpPicturesUntilTheirReturn();
}

// The card marks of the card module, one per card place of the title's layout.
TEST_F(BirroletScene, TheLinkMarkersFollowTheChosenAndTheRankedCards) {
    ExpectTheLinkMarkersToFollowTheCards("GUI/CardModule", 4, 3);
}

// The wild-ball question asks again at the next wild ball after one is placed.
TEST_F(BirroletScene, TheNonBestNumberQuestionAsksAgainAfterAWildBallIsPlaced) {
    ExpectTheNonBestNumberQuestionToAskAgainAfterAWildBallIsPlaced();
}

// At the end of the deal the title's ball set tells only the cards and the patterns.
TEST_F(BirroletScene, TheFrameIsNotToldTheDealtBallsAreOver) { ExpectTheFrameToHearTheDealtBallsAreOver(false); }

// A count shows the credit in every digit.
TEST_F(BirroletScene, ACountShowsTheCreditInEveryDigit) { ExpectACountToShowTheCredit("123,456,789", "123,456,797"); }

// The pattern panel shows the pay of each of the title's 21 patterns, label by pattern id; the
// labels of patterns 0 to 14 sit where the artwork needs them, the others keep their places.
TEST_F(BirroletScene, ThePatternPanelShowsEachPatternsPayInItsPlace) {
    const std::vector<std::string> texts = ExpectThePatternPanelToShowEveryPatternsPay(10);
    ASSERT_EQ(texts.size(), 21u);
    EXPECT_EQ(texts[0], "20");
    EXPECT_EQ(texts[5], "150");
    EXPECT_EQ(texts[19], "5000");
    EXPECT_EQ(texts[20], "15-");
    engine::Transform* icons = Controller()->PatternIcon->transform();
    const auto at = [&](int32_t id) { return icons->Find("Pattern" + std::to_string(id) + "/Text")->localPosition(); };
    EXPECT_EQ(at(0), engine::Vector3(59, -64, -10));
    EXPECT_EQ(at(3), engine::Vector3(58, -64, -10));
    EXPECT_EQ(at(10), engine::Vector3(57, -64, -10));
    EXPECT_EQ(at(12), engine::Vector3(60, -64, -10));
    EXPECT_EQ(at(14), engine::Vector3(70, -62, -10));
    EXPECT_EQ(at(15), engine::Vector3(0, 0, 0));
}

// The large cards light the pattern panel and never draw the lines of the patterns they may still
// win, however many are one ball away after the deal.
TEST_F(BirroletScene, TheLargeCardsDrawNoLinesOfTheirPossiblePatterns) {
    Tormelis::Birrolet::Birrolet::UseSeededSource(2);
    ASSERT_TRUE(OpenAtIdle(100000));
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    size_t possible = 0;
    for (const auto* card : PatternBingoManager::Instance().Cards()) possible += card->vec_iPossiblePatternID().size();
    ASSERT_GT(possible, 0u) << "the seeded deal leaves patterns one ball away";
    int32_t cards = 0;
    for (MainCardController* card : Controller()->CardModule->GetComponentsInChildren<MainCardController>(true)) {
        if (card->iCardType != CardType::FourCard) continue;
        ++cards;
        auto* lines = card->PatternLines->GetComponent<PatternLineController>();
        ASSERT_TRUE(lines);
        for (const auto& line : lines->PatternLines) {
            auto* renderer = line ? line->GetComponent<engine::Renderer>() : nullptr;
            if (renderer) {
                EXPECT_FALSE(renderer->enabled()) << "card " << card->iCardID << " " << line->name();
            }
        }
    }
    EXPECT_EQ(cards, 4);
}

// Birrolet's scene store holds its nine texture arrays at their lengths, and no other array.
TEST_F(BirroletScene, TheTextureStoreHoldsTheTitlesNineArrays) {
    ASSERT_TRUE(OpenAtIdle(1000));
    const TextureStorage* store = TextureStorage::Instance();
    ASSERT_NE(store, nullptr);
    const std::pair<const char*, size_t> arrays[] = {
        {"Expanding", 45},     {"HitEffect", 20},     {"Pattern_Bingo", 84},
        {"Pattern_Bonus", 72}, {"Pattern_Chest", 48}, {"Pattern_Common", 48},
        {"Pattern_Mask", 5},   {"Regain", 9},         {"Box", 148}};
    for (const auto& [name, length] : arrays) {
        const auto* textures = store->GetArrary(name);
        ASSERT_NE(textures, nullptr) << name;
        EXPECT_EQ(textures->size(), length) << name;
    }
    for (const char* other : {"Hit", "PatternMask", "pattern_bingo", ""})
        EXPECT_EQ(store->GetArrary(other), nullptr) << other;
}

// Birrolet's texture registry holds its own eight groups; its column expansion runs through the
// twenty frames of its hit group, one frame a step.
TEST_F(BirroletScene, TheTextureRegistryHoldsTheTitlesGroupsAndTheExpansionRunsItsTwentyFrames) {
    ASSERT_TRUE(OpenAtIdle(1000));
    const TextureManager* registry = TextureManager::Instance();
    ASSERT_NE(registry, nullptr);
    const std::vector<std::pair<std::string, int32_t>> groups{{"Common", 48}, {"Chest", 48},       {"Bonus", 72},
                                                              {"Bingo", 84},  {"Pattern_Mask", 3}, {"Expanding", 44},
                                                              {"Hit", 20},    {"Box", 148}};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(registry->GetTextureGroup(groups[i].first), static_cast<int32_t>(i)) << groups[i].first;
        EXPECT_EQ(registry->GetTextureCountInGroup(static_cast<int32_t>(i)), groups[i].second) << groups[i].first;
    }
    engine::Transform* expand = Controller()->transform()->Find("BonusGame/Card/ExpandEffect");
    ASSERT_NE(expand, nullptr);
    auto* effect = expand->gameObject()->GetComponent<Korvane::Bingo::Birrolet::BonusStickTextureEffect>();
    ASSERT_NE(effect, nullptr);
    effect->PlayEffect();
    EXPECT_EQ(effect->iTextureNumber(), 20);
    int steps = 0;
    while (effect->IsPlaying() && steps < 100) {
        engine::Engine::Tick();
        ++steps;
    }
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_GE(steps, 20);
}
