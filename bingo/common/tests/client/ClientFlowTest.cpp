/*
 * Drives the bingo client's controller and its state machine end to end, against a real host
 * thread with seeded draws, and checks what the player would see and pay. Tests call Open to build
 * the scene, Press to send a button by message name, and FramesUntil to tick frames until the
 * host's answer has moved the state. Probes take the views' place: they record what the flow tells
 * them and send back replies it waits for. Notices posted on the shared notification centre play
 * the server's or a view's part. RoundFlow adds the views that a whole round needs.
 */
#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyStageHooks.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/CustomTimmerAddLevel.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/HitJackPotState.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/MiniGameEnter.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/PlayExtraBallState.h"
#include "bingo/common/client/UseWinningsController.h"
#include "bingo/common/client/WaitForChooseWildBallState.h"
#include "bingo/common/client/views/BallEnterData.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "bingo/common/client/views/IPopupButton.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/client/tests/SeededQuenmoorHost.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

using namespace Korvane::Bingo::Client;
using RIZori::Quenmoor::PatternBingoManager;
using GS = GameState;

namespace {

// The GUI root as the flow addresses it by message name: keeps what it was told.
class GuiProbe : public engine::Behaviour {
public:
    // The whole record is copied, so a test can look up the meters after the call; the counter
    // tells a refresh that repeats the same values from no refresh at all.
    void HU_Number(const MessageDictionary& record) {
        lastRecord = record;
        ++records;
    }
    void ShowMessageCenter(const std::string& text) { centre.push_back(text); }
    void SwitchButtons(bool on) { buttonsOn = on; }

    MessageDictionary lastRecord;
    int records = 0;
    std::vector<std::string> centre;
    bool buttonsOn = false;
};

// The bottom bar: counts how often the denomination button was given back and taken away.
class UnderBarProbe : public engine::Behaviour, public IUIBarController {
public:
    void SetScene(int32_t iScene) override { scenes.push_back(iScene); }
    void ActiveDenomButton() override { ++activated; }
    void DeActiveDenomButton() override { ++deactivated; }

    std::vector<int32_t> scenes;
    int activated = 0, deactivated = 0;
};

// The message board: keeps the messages it was asked to show.
class BoardProbe : public engine::Behaviour, public IMessageBoardController {
public:
    // Show keeps 0 as its duration, so a comparison with a ShowFor message such as {title,
    // content, 5} also tells which of the two was called.
    void Show(const std::string& title, const std::string& content) override { shown.push_back({title, content, 0}); }
    void ShowFor(const std::string& title, const std::string& content, float seconds) override {
        shown.push_back({title, content, seconds});
    }
    // Going idle has to raise OnIdleEvent and not just count: the controller gives up its own lock
    // when the board goes idle, as the test of the notices checks.
    void Idle() override {
        ++idles;
        OnIdleEvent.Invoke();
    }
    void ControlMiniGameBlackScene(bool open) override { blackCover = open; }
    // Stays true after the first message, since nothing empties the list.
    bool IsShowing() const override { return !shown.empty(); }

    struct Message {
        std::string title, content;
        float seconds;
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> shown;
    int idles = 0;
    bool blackCover = false;
};

}  // namespace

// No methods are named here, because the board is called through its interface. GuiProbe below
// needs its methods registered, because the flow finds them by message name.
ENGINE_TYPE(BoardProbe, "Tests.BoardProbe") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(GuiProbe, "Tests.GuiProbe") {
    type.Base<engine::Behaviour>()
        .Method("HU_Number", &GuiProbe::HU_Number)
        .Method("ShowMessageCenter", &GuiProbe::ShowMessageCenter)
        .Method("SwitchButtons", &GuiProbe::SwitchButtons);
}
ENGINE_TYPE(UnderBarProbe, "Tests.UnderBarProbe") { type.Base<engine::Behaviour>(); }

namespace {

// The real host on a free port with Quenmoor's server on a seeded source, the model connected to
// it, and the bingo scene's controller over both.
class ClientFlow : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PBController::SetMachineLock(false);  // a static that outlives each scene
        // The fixed seed gives the same draws from run to run, which the tests that deal until
        // something happens rely on. The host has to be up before Open, which asks for its bound
        // port.
        host = quenmoortest::StartSeededHost(20261226);
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    void TearDown() override {
        // The scene goes first, while the host still runs. Tests that destroy the scene themselves
        // set the pointer to null, so it is not destroyed twice.
        if (scene) engine::Object::DestroyImmediate(scene);
        quenmoortest::StopSeededHost(host);
        EngineFixture::TearDown();
    }

    // Opens the table (or leaves the host without a game) and builds the scene on the model.
    void Open(std::optional<int64_t> credit) {
        // Without a credit the host gets no game, so no init answer arrives and the controller
        // stays in Init.
        if (credit)
            host->SetGame(
                BingoProtocol::GameType::Quenmoor, 1, *credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        scene = engine::GameObject::Create("PBController");
        // The root stays inactive while its children and references are put in place, so the
        // controller wakes only once gui, the under bar and Furnish's views are there. Activating
        // it earlier would let it start on references that are not set yet.
        scene->SetActive(false);
        engine::GameObject* guiObject = engine::GameObject::Create("GUI");
        guiObject->transform()->SetParent(scene->transform());
        gui = guiObject->AddComponent<GuiProbe>();
        engine::GameObject* under = engine::GameObject::Create("UI_BoardUnder");
        under->transform()->SetParent(guiObject->transform());
        bar = under->AddComponent<UnderBarProbe>();
        engine::GameObject* boardObject = engine::GameObject::Create("MessageBoard");
        boardObject->transform()->SetParent(guiObject->transform());
        board = boardObject->AddComponent<BoardProbe>();
        controller = scene->AddComponent<PBController>();
        controller->gui = guiObject;
        controller->m_UnderUI = ViewRef<IUIBarController>::On(under);
        Furnish();
        scene->SetActive(true);
    }
    // More of the scene, added before it starts.
    virtual void Furnish() {}
    // One engine tick, which the timed tests below count as 0.25 s.
    void Frame() { engine::Engine::Tick(); }
    // Frames until the condition holds; the host answers on its own thread.
    bool FramesUntil(const std::function<bool()>& condition) {
        // Hands over the model, the condition and the way to run a frame, and tells whether the
        // condition came true. Use it, rather than a fixed number of frames, for whatever depends
        // on the host's answer.
        return quenmoortest::FramesUntil(model, condition, [this] { Frame(); });
    }
    // Goes by message name to the controller's object, the way a screen button reports, so both
    // the controller's lock and the current state get the chance to refuse it.
    void Press(ButtonMessage message) { scene->SendMessage("ButtonClicked", engine::Any(message)); }
    int64_t Record(uint8_t key) const { return controller->CreditValue(key); }

    BingoDummyServer* host = nullptr;
    PatternBingoManager* model = nullptr;
    engine::GameObject* scene = nullptr;
    PBController* controller = nullptr;
    GuiProbe* gui = nullptr;
    UnderBarProbe* bar = nullptr;
    BoardProbe* board = nullptr;
};

}  // namespace

// After the first frame the state is still Init, because Idle needs the host's init answer. The
// static iCurrentState must follow the controller's own state in both.
TEST_F(ClientFlow, InitHandsOverToIdleWithTheMetersFilledAndTheButtonsArmed) {
    Open(1000);
    Frame();
    EXPECT_EQ(controller->CurrentState(), GS::Init);
    EXPECT_EQ(PBController::iCurrentState(), GS::Init);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    EXPECT_EQ(PBController::iCurrentState(), GS::Idle);
    EXPECT_EQ(LobbyGameUpdate::CurGameState(), LobbyGameUpdate::GameState::Idle);
    // The meters: credits as unsigned, total bet as signed, exactly the types the meters read.
    const engine::Any* credits = gui->lastRecord.Find(20);
    const engine::Any* bet = gui->lastRecord.Find(100);
    ASSERT_TRUE(credits && bet);
    ASSERT_TRUE(credits->Is<uint64_t>());
    ASSERT_TRUE(bet->Is<int32_t>());
    EXPECT_EQ(credits->As<uint64_t>(), model->TotalCredit());
    // With the starting bet of 10 on four cards the bet meter reads 40.
    EXPECT_EQ(bet->As<int32_t>(), model->iBet() * model->iCardCount());
    EXPECT_EQ(Record(20), 1000);
    EXPECT_TRUE(controller->Idle()->bIsArmed());
    EXPECT_TRUE(gui->buttonsOn);
}

TEST_F(ClientFlow, RecoveryOfAnUnknownKindStartsAFreshGameInsteadOfHoldingInit) {
    Open(std::nullopt);  // no table: no init answer comes, Init waits
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(controller->CurrentState(), GS::Init);
    ASSERT_EQ(model->iRecoverType(), RIZori::RecoverType::None);
    // The notice is posted by hand, as the host has no table to send an answer from. With a
    // recover type of None there is no round to return to, and Init must leave for Idle within
    // this call instead of waiting for more.
    PBNotificationCenter::Instance().PostNotification(model, 20016, true);
    EXPECT_EQ(controller->CurrentState(), GS::Idle);
    EXPECT_TRUE(controller->Idle()->bIsArmed());
}

// The two taps come within one frame, before an answer can change the state, so the state alone
// cannot refuse the second. Ten more frames after dealing starts give a second charge time to
// show: 1000 - 40 must remain 960.
TEST_F(ClientFlow, ADoubleTapOnPlayStartsOneRoundAndChargesItOnce) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    const int64_t cost = model->iBet() * model->iCardCount();
    Press(ButtonMessage::Play);
    Press(ButtonMessage::Play);
    EXPECT_EQ(bar->deactivated, 1);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::DealingBall; }));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(host->TotalCredit(), 1000 - cost);
    EXPECT_EQ(model->vec_iNormalBall().size(), 30u);
}

// 39 is one short of 40, so Play shows the text, sends nothing and leaves the denomination button
// alone. Dropping to three cards brings the cost to 30, and the same credit pays for it.
TEST_F(ClientFlow, PlayNeedsCreditsForBetTimesCards) {
    Open(39);  // bet 10 on four cards costs 40
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    Press(ButtonMessage::Play);
    EXPECT_EQ(gui->centre, (std::vector<std::string>{"Insufficient Credit"}));
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    EXPECT_EQ(bar->deactivated, 0);
    PBNotificationCenter::Instance().PostNotification(nullptr, 10006);  // three cards cost 30
    Press(ButtonMessage::Play);
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
}

TEST_F(ClientFlow, TheCardsSettlingOnABallShowItsCreditAndALateViewMessageNeverBringsBackTheModel) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    // Ball indexes start at 0, so 29 is the last of the 30 dealt balls. The win is zeroed first so
    // that the value under key 103 has to come from ReadyOver.
    controller->SetCardWinToZero();
    scene->SendMessage("ReadyOver", engine::Any(int32_t{29}));
    EXPECT_EQ(Record(20), model->TotalCredit());
    EXPECT_EQ(Record(103), model->QuerySumEachBallCardWon(29));
    const int64_t credit = Record(20);
    // The game is left: the model is released while the views' last messages are on their way.
    model->Free();
    // Free releases the object behind this pointer, so the fixture must not keep it. The handlers
    // of the messages below have to cope without a model: none may create one, and the credit
    // record keeps its last value.
    model = nullptr;
    for (const char* message : {"BallEnter", "ReadyOver", "ShowWonPatternPay"})
        scene->SendMessage(message, engine::Any(int32_t{3}));
    scene->SendMessage("UpdateToCurrentCardWon");
    EXPECT_FALSE(PatternBingoManager::HasInstance());
    EXPECT_EQ(Record(20), credit);
}

TEST_F(ClientFlow, APlayWhoseAnswerNeverComesIsGivenUpAndIdleTakesThePlayAgain) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    // The host loses its table (asked for a game type that is no title): the play reaches no game
    // server and no answer comes.
    EXPECT_THROW(
        host->SetGame(
            BingoProtocol::GameType::ALL_GAME, 1, 1000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {}),
        NotSupportedException);
    // The request flag, not the state, marks the wait: the state stays Idle, the buttons are
    // disarmed, and the second tap leaves the deactivation count at 1.
    Press(ButtonMessage::Play);
    ASSERT_TRUE(model->bIsSendPlayRequesetToServer());
    // Idle still, but a tap on Play would start nothing while the answer is awaited.
    EXPECT_FALSE(controller->Idle()->bIsArmed());
    Press(ButtonMessage::Play);
    EXPECT_EQ(bar->deactivated, 1);
    // After kAnswerFrames frames without an answer the wait is undone completely: the flag drops,
    // Idle arms again, and the denomination button is given back once for its one removal. The
    // last tap then proves that a new request can go out.
    for (int i = 0; i < PatternBingoManager::kAnswerFrames; ++i) Frame();
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    EXPECT_EQ(controller->CurrentState(), GS::Idle);
    EXPECT_TRUE(controller->Idle()->bIsArmed());
    EXPECT_EQ(bar->activated, 1);
    EXPECT_FALSE(controller->bIsLock());
    Press(ButtonMessage::Play);
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
    EXPECT_EQ(bar->deactivated, 2);
}

// Holds the state table down value by value: the states run from 1 to 15 in ascending order
// without gaps, none has a parent, and the instance stored under a value reports that same value.
// A state added, dropped or filed under the wrong key shows here.
TEST_F(ClientFlow, TheMachineHoldsTheFifteenStatesWithTheirAllowedSourcesAndExits) {
    Open(1000);
    const auto& states = controller->Machine()->States();
    ASSERT_EQ(states.Count(), 15u);
    int32_t expected = 1;
    for (const auto& [value, data] : states) {
        EXPECT_EQ(static_cast<int32_t>(value), expected++);
        EXPECT_EQ(data->m_ParentState, GS::None);
        ASSERT_NE(data->Instance(), nullptr);
        EXPECT_EQ(controller->StateOf(value)->iState(), value);
    }
    struct Row {
        GS state;
        std::vector<GS> from, exits;
    };
    // Five states are compared in full. The lists are vectors, so their order counts as well as
    // their contents: moving a source or an exit within the table fails its row.
    const Row rows[] = {
        {GS::Init,
         {GS::None},
         {GS::Idle, GS::PlayExtraBall, GS::WaitingForChooseWildBall, GS::DealingBall, GS::BonusEnter}},
        {GS::Idle,
         {GS::Init, GS::RoundEnd, GS::SelectDenom, GS::Demo, GS::StartDealingBall, GS::PlayExtraBall,
          GS::WaitingForChooseWildBall, GS::Idle, GS::HitJackPot},
         {GS::RoundStart, GS::SelectDenom, GS::Demo, GS::HitJackPot, GS::MiniGameEnter}},
        {GS::PlayExtraBall,
         {GS::Init, GS::FinishDealingBall, GS::WaitingForChooseWildBall, GS::HitJackPot},
         {GS::Idle, GS::WaitingForChooseWildBall, GS::FinishExtraBall, GS::HitJackPot}},
        {GS::HitJackPot,
         {GS::RoundEnd, GS::Idle, GS::PlayExtraBall, GS::WaitingForChooseWildBall, GS::FinishDealingBall},
         {GS::Idle, GS::PlayExtraBall, GS::WaitingForChooseWildBall}},
        {GS::BonusEnter, {GS::FinishDealingBall, GS::FinishExtraBall, GS::Init}, {GS::Settlement}},
    };
    for (const Row& row : rows) {
        const auto* data = states.Find(row.state);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ((*data)->m_ary_FromStates, row.from) << static_cast<int32_t>(row.state);
        EXPECT_EQ((*data)->m_ary_ExitStates, row.exits) << static_cast<int32_t>(row.state);
    }
}

// First the mapping alone, then one case on the live machine. FinishDealingBall and the wild-ball
// choice go on to PlayExtraBall and RoundEnd goes to Idle; the other four rows return to the state
// that was interrupted.
TEST_F(ClientFlow, AJackpotHitWithNothingPendingReturnsWhereTheRoundCanGoOn) {
    const std::pair<GS, GS> cases[] = {
        {GS::FinishDealingBall, GS::PlayExtraBall},
        {GS::PlayExtraBall, GS::PlayExtraBall},
        {GS::WaitingForChooseWildBall, GS::PlayExtraBall},
        {GS::FinishExtraBall, GS::FinishExtraBall},
        {GS::Settlement, GS::Settlement},
        {GS::RoundEnd, GS::Idle},
        {GS::Demo, GS::Demo},
    };
    for (const auto& [interrupted, next] : cases)
        EXPECT_EQ(HitJackPotState::NextStateAfter(interrupted), next) << static_cast<int32_t>(interrupted);

    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    // The interrupted state has to be stored before the change, since HitJackPot needs it to
    // choose its way out. With no hit pending the machine passes through to Idle inside the one
    // ChangeCurrentStateTo call, and the stored state goes back to None so that a later jackpot
    // does not return to a stale one.
    controller->SetudeGameStateForJackpot(GS::RoundEnd);
    controller->Machine()->ChangeCurrentStateTo(GS::HitJackPot);
    EXPECT_EQ(controller->CurrentState(), GS::Idle);
    EXPECT_EQ(controller->udeGameStateForJackpot(), GS::None);
}

// A win taken by itself waits its interval on a clock that stands still while the machine is
// locked, and then starts counting into the credit.
TEST_F(ClientFlow, AnAutomaticTakeWinWaitsItsIntervalOnlyWhileTheMachineIsUnlocked) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    engine::GameObject* meters = engine::GameObject::Create("Meters");
    auto* credit = meters->AddComponent<CreditController>();
    credit->AutoTakeWin = true;
    credit->AutoTakeWinInterval = 1.0f;
    // A speed of 1048576 dwarfs the win of 500, so that rolling the count adds next to nothing to
    // the wait under test.
    credit->rollingSpeed = 1 << 20;
    credit->SetbTakeWinImmediately(true);
    Frame();
    PBController::SetMachineLock(true);
    credit->Win(500);
    // 100 frames are 25 s against an interval of 1 s: a clock that ran under the lock would be
    // long past it.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(credit->state(), CreditState::Win) << "the count ran on while the machine was locked";
    PBController::SetMachineLock(false);
    // One unlocked frame is 0.25 s of the 1 s interval, so the state is still Win. It would be
    // TakeWin by now if the locked frames had been counted.
    Frame();
    EXPECT_EQ(credit->state(), CreditState::Win) << "the interval was skipped";
    EXPECT_TRUE(FramesUntil([&] { return credit->state() == CreditState::TakeWin; }));
    engine::Object::DestroyImmediate(meters);
}

// The mini game's level loads in the background under a level timer; the switch ends, and the
// cameras of the bingo scene go out, only once the level is in.
TEST_F(ClientFlow, TheMiniGameSwitchWaitsForItsLevelToLoadInTheBackground) {
    // The builder makes the level out of one object, MiniGame, whose presence tells the test that
    // the level is in.
    engine::SceneManager::RegisterBuilder("Zorbane", [](engine::Scene&) { engine::GameObject::Create("MiniGame"); });
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    // This state object is made by hand and not run by the controller's machine, so the test sets
    // its controller and calls Enter and Exit itself.
    MiniGameEnter enter(GS::MiniGameEnter);
    enter.m_cPBController = controller;
    enter.Enter();
    PBNotificationCenter::Instance().PostNotification(nullptr, 21006);
    // The timer object exists while the level loads, which makes it the marker for the middle of
    // the switch: at this point the scene must not be MINI yet and MiniGame must be absent.
    ASSERT_TRUE(FramesUntil(
        [] { return engine::Object::FindObjectOfType<Korvane::Bingo::Common::CustomTimmerAddLevel>() != nullptr; }));
    EXPECT_NE(controller->CurrentScene(), SCENE_ID::MINI) << "the switch ended before its level was in";
    EXPECT_EQ(engine::GameObject::Find("MiniGame"), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentScene() == SCENE_ID::MINI; }));
    EXPECT_NE(engine::GameObject::Find("MiniGame"), nullptr);
    EXPECT_TRUE(FramesUntil([] {
        return engine::Object::FindObjectOfType<Korvane::Bingo::Common::CustomTimmerAddLevel>() == nullptr;
    })) << "the level timer outlived its load";
    enter.Exit();
}

TEST_F(ClientFlow, TheMiniGameSceneIsEnteredAndLeftThroughTheFadedSwitch) {
    engine::SceneManager::RegisterBuilder("Zorbane", [](engine::Scene&) { engine::GameObject::Create("MiniGame"); });
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    std::vector<std::pair<char, SCENE_ID>> events;
    // CloseCurrentScene names the scene being left and FinishChangeScene the one that came in, so
    // a switch from BASE to MINI logs C BASE, then F MINI. One list for both handlers keeps the
    // order between them visible.
    controller->CloseCurrentScene.Add(
        [&](const void*, const ChangeSceneArg& e) { events.emplace_back('C', e.eSceneID); });
    controller->FinishChangeScene.Add(
        [&](const void*, const ChangeSceneArg& e) { events.emplace_back('F', e.eSceneID); });

    MiniGameEnter enter(GS::MiniGameEnter);
    enter.m_cPBController = controller;
    enter.Enter();
    PBNotificationCenter::Instance().PostNotification(nullptr, 21006);  // the mini game is announced
    EXPECT_TRUE(PBController::MachineLock());
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentScene() == SCENE_ID::MINI; }));
    EXPECT_NE(enter.minigameMain.Get(), nullptr);
    enter.Exit();

    // The way back has a state object of its own. By its end the machine lock set at the
    // announcement, the controller's lock and the mini-game flag must all be cleared, or the base
    // scene would come back with buttons that do nothing.
    MiniGameExit exit(GS::MiniGameExit);
    exit.m_cPBController = controller;
    exit.Enter();
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentScene() == SCENE_ID::BASE; }));
    const std::vector<std::pair<char, SCENE_ID>> expected{
        {'C', SCENE_ID::BASE}, {'F', SCENE_ID::MINI}, {'C', SCENE_ID::MINI}, {'F', SCENE_ID::BASE}};
    EXPECT_EQ(events, expected);
    // Leaving the mini game lifts its lock.
    EXPECT_FALSE(PBController::MachineLock());
    EXPECT_FALSE(controller->IsStartMiniGame());
    EXPECT_FALSE(controller->bIsLock());
    EXPECT_EQ(bar->scenes, std::vector<int32_t>{0});  // told the base scene on the way back
    engine::SceneManager::UnregisterBuilder("Zorbane");
}

TEST_F(ClientFlow, LeavingTheSceneKeepsTheBetIndexAndReleasesTheModel) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    Press(ButtonMessage::BetAdd);
    // Read before the scene goes down, as deactivating it frees the model. The controller has to
    // hand the index to LobbyGameUpdate before that release, because there is no model left to ask
    // afterwards.
    const int32_t index = model->GetCurrentBetIndex();
    scene->SetActive(false);
    EXPECT_FALSE(PatternBingoManager::HasInstance());
    EXPECT_EQ(LobbyGameUpdate::TempBetIndex(), index);
    // No receiver may stay behind on the notification centre, which outlives the scene: a later
    // notice would reach a controller that is out of play.
    EXPECT_FALSE(PBNotificationCenter::Instance().HasReceivers(20016));
}

namespace {
// The lobby's controller object: counts the game's disconnect messages.
class LobbyProbe : public engine::Behaviour {
public:
    void GameDisconnect() { ++disconnects; }
    int disconnects = 0;
};
}  // namespace
ENGINE_TYPE(LobbyProbe, "Tests.LobbyProbe") {
    type.Base<engine::Behaviour>().Method("GameDisconnect", &LobbyProbe::GameDisconnect);
}

TEST_F(ClientFlow, ALostConnectionSendsTheLobbyAwayAndLocksTheControllerWhileWarningsPassThrough) {
    // No reference to this object is handed over: its name is all that ties it to the game. It is
    // no child of the scene either, so destroying the scene does not reach it, and the test
    // destroys it at the end.
    auto* lobby = engine::GameObject::Create("LobbyController")->AddComponent<LobbyProbe>();
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    // One notice code carries warnings and disconnects alike, and its data decides. This warning
    // shows its text, gives the denomination button back and locks nothing.
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ErrorCode,
                                                      PatternBingoManager::kWarningInsufficientCredit);
    EXPECT_EQ(lobby->disconnects, 0);
    EXPECT_FALSE(controller->bIsLock());
    EXPECT_EQ(gui->centre, (std::vector<std::string>{"Insufficient Credit"}));
    EXPECT_EQ(bar->activated, 1);
    // A disconnect tells the lobby once and locks this controller alone; the machine lock, a
    // static that would outlive the scene, stays off.
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ErrorCode,
                                                      REDazedurBaseManager::kMessageDisconnect);
    EXPECT_EQ(lobby->disconnects, 1);
    EXPECT_TRUE(controller->bIsLock());
    EXPECT_FALSE(PBController::MachineLock());
    // Locked, the controller hands no button to the state.
    Press(ButtonMessage::Play);
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    engine::Object::DestroyImmediate(lobby->gameObject());
}

TEST_F(ClientFlow, IdleArmsItsButtonsWithoutWaitingOnTheLobbyUploadAndRetriesAFailedOneOnTheNextEntry) {
    // Keeps the callbacks of uploads that have not reported yet, so the test decides when, and
    // with what result, an upload ends.
    std::vector<std::function<void(bool)>> uploads;
    const IdleState::BetAmountUpload lobbyUpload = IdleState::LobbyBetAmountUpload();
    // Installed before Open because the first entry into Idle already sends an upload. The
    // replacement refers to the local vector, so the previous function is put back at the end of
    // the test.
    IdleState::LobbyBetAmountUpload() = [&](std::function<void(bool)> done) { uploads.push_back(std::move(done)); };
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_TRUE(controller->Idle()->bIsArmed());
    // Entering Idle again while the upload is out sends no second one.
    controller->Machine()->ChangeCurrentStateTo(GS::Idle);
    EXPECT_EQ(uploads.size(), 1u);
    // A report of false ends the pending upload, so the next entry into Idle sends again and the
    // total becomes 2.
    uploads[0](false);
    controller->Machine()->ChangeCurrentStateTo(GS::Idle);
    EXPECT_EQ(uploads.size(), 2u);
    Press(ButtonMessage::Play);
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
    uploads[1](true);
    IdleState::LobbyBetAmountUpload() = lobbyUpload;
}

TEST_F(ClientFlow, IdleSendsThePlayRecordThroughTheLobbysUploadOnTheWebServiceAndHearsWhetherItLanded) {
    // One result per upload, in order: the first fails and the next two land. A fourth upload
    // would make at() throw.
    const std::vector<bool> lands{false, true, true};
    int uploads = 0, landed = 0;
    LobbyStageHooks::Instance().updateBingoBetAmount = [&](std::function<void()> complete) -> engine::Coroutine {
        const bool willLand = lands.at(static_cast<size_t>(uploads++));
        // The yield keeps the upload open past the call, so a second entry into Idle can meet it
        // while it is out. A failed upload just ends without calling complete, and Idle must take
        // that end as its answer.
        co_yield nullptr;
        if (willLand) {
            ++landed;
            if (complete) complete();
        }
    };
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    EXPECT_EQ(uploads, 1);
    controller->Machine()->ChangeCurrentStateTo(GS::Idle);
    EXPECT_EQ(uploads, 1) << "one upload out at a time";
    for (int i = 0; i < 3; ++i) Frame();
    // The failed upload is over, so the next entry sends again; so does the one after a landing.
    controller->Machine()->ChangeCurrentStateTo(GS::Idle);
    EXPECT_EQ(uploads, 2);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(landed, 1);
    controller->Machine()->ChangeCurrentStateTo(GS::Idle);
    EXPECT_EQ(uploads, 3);
    // The upload runs on the web service: it lands after the scene is gone, and its report finds
    // no state to release.
    engine::Object::DestroyImmediate(scene);
    scene = nullptr;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(landed, 2);
    // A coroutine lambda keeps its captures in the closure and not in its own frame, so the hook
    // is cleared only after the frames that let the third upload finish. Clearing it earlier could
    // leave the coroutine reading captures that are gone.
    LobbyStageHooks::Instance().updateBingoBetAmount = nullptr;
}

namespace {
// An auto-play menu with three round choices (unlimited, 10, 20) and the three policies.
AutoPlayManager* MakeMenu(PBController* controller, int roundChoice, int policyChoice) {
    auto* menu = engine::GameObject::Create("AutoPlay")->AddComponent<AutoPlayManager>();
    menu->Pbcontroller = controller;
    // Two counts serve three toggles: toggle 0 means unlimited and toggle k takes entry k - 1, so
    // choice 2 plays 20 rounds.
    menu->AutoRoundSeeting = {10, 20};
    for (int k = 0; k < 3; ++k) {
        auto* round = engine::GameObject::Create("Round" + std::to_string(k))->AddComponent<engine::Toggle>();
        // Set without notifying, so that building the menu sets off no change handlers. A choice
        // of 0 to 2 leaves exactly one toggle of the group on.
        round->SetIsOnWithoutNotify(k == roundChoice);
        menu->AutoRoundtoggle.push_back(round);
        auto* policy = engine::GameObject::Create("Policy" + std::to_string(k))->AddComponent<engine::Toggle>();
        policy->SetIsOnWithoutNotify(k == policyChoice);
        menu->ExtraBallTypetoggle.push_back(policy);
    }
    menu->CountingLeftRoundObject = engine::GameObject::Create("Counter");
    menu->UnlimitImage = engine::GameObject::Create("Unlimited");
    return menu;
}
}  // namespace

TEST_F(ClientFlow, AutoPlayCountsItsFirstRoundPlaysItOnceAndStopsBackToAsking) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    // Choice 2 is 20 rounds and policy 1 is BuyNone. Starting spends the first round at once and
    // sends its play, so 19 are left.
    AutoPlayManager* menu = MakeMenu(controller, 2, 1);
    ASSERT_EQ(IAutoPlayManager::Instance(), menu);
    menu->AutoProcessStart();
    EXPECT_TRUE(menu->AutoState());
    EXPECT_FALSE(menu->IsUnlimited());
    EXPECT_EQ(menu->LeftRounds(), 19);
    EXPECT_EQ(AutoPlayManager::CurrentExtraType(), AutoPlayManager::ExtraBallType::BuyNone);
    EXPECT_TRUE(menu->CountingLeftRoundObject->activeSelf());
    EXPECT_FALSE(menu->UnlimitImage->activeSelf());
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::DealingBall; }));
    // Stopped outside the extra-ball phase, Play comes back on its released frame.
    menu->PlayButton = engine::GameObject::Create("Play");
    menu->PlayButton->SetActive(false);
    auto playLook = std::make_shared<engine::Material>();
    playLook->SetMainTextureOffset(engine::Vector2{0, 0.5f});
    // Given as the shared material so that playLook is the very object the stop button changes;
    // its offset must drop from 0.5 to 0.
    menu->PlayButton->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(playLook);
    menu->ClickStopButton();
    EXPECT_TRUE(menu->PlayButton->activeSelf());
    EXPECT_EQ(playLook->mainTextureOffset(), engine::Vector2::zero());
    EXPECT_FALSE(menu->AutoState());
    EXPECT_EQ(menu->LeftRounds(), 0);
    EXPECT_EQ(AutoPlayManager::CurrentExtraType(), AutoPlayManager::ExtraBallType::Ask);
    EXPECT_FALSE(menu->CountingLeftRoundObject->activeSelf());
    // A negative count is stored as 0.
    menu->SetLeftRounds(-5);
    EXPECT_EQ(menu->LeftRounds(), 0);
    // Destroying the menu must also clear the static instance, or later callers would reach a dead
    // object.
    engine::Object::DestroyImmediate(menu->gameObject());
    EXPECT_EQ(IAutoPlayManager::Instance(), nullptr);
}

TEST_F(ClientFlow, AutoPlayInIdleSpendsItsBudgetAndEndsWhenTheCreditRunsShort) {
    Open(45);  // one round of four cards at 10 each
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    AutoPlayManager* menu = MakeMenu(controller, 1, 0);
    // The menu is switched on by hand instead of through AutoProcessStart, so no first play goes
    // out and the test can set the number of rounds before each step.
    menu->SetAutoState(true);
    menu->SetLeftRounds(0);
    controller->Idle()->AutoPlayProcess();  // no rounds left: Idle stays idle
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    // This step takes one round off the budget and sends one play: 2 becomes 1, and the credit
    // goes from 45 to 5 once the host has charged 40.
    menu->SetLeftRounds(2);
    controller->Idle()->AutoPlayProcess();
    EXPECT_EQ(menu->LeftRounds(), 1);
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::DealingBall; }));
    EXPECT_EQ(model->TotalCredit(), 5u);
    // The next round cannot be paid: the loop ends without a message and without a play.
    controller->Idle()->AutoPlayProcess();
    // The 5 credits left do not cover 40. Auto-play goes off, yet the round that was not played
    // stays on the count.
    EXPECT_FALSE(menu->AutoState());
    EXPECT_EQ(menu->LeftRounds(), 1);
    EXPECT_TRUE(gui->centre.empty());
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    engine::Object::DestroyImmediate(menu->gameObject());
}

// Goes through the notices one after another on a single scene, so the order matters: later steps
// start from the locks that earlier ones set or lifted.
TEST_F(ClientFlow, TheControllersOwnPartOfANoticeComesFirstAndTheStateStillGetsIt) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    auto& bus = PBNotificationCenter::Instance();
    using Message = BoardProbe::Message;

    bus.PostNotification(nullptr, BingoNotice::UI_ServerEventMessage, int32_t{7});  // no such event text: dropped
    EXPECT_TRUE(board->shown.empty());
    EXPECT_FALSE(controller->bIsLock());
    // Event 6 has a text. It goes up for 5 s and takes two separate locks, the controller's and
    // the machine's, which two different events lift below.
    bus.PostNotification(nullptr, BingoNotice::UI_ServerEventMessage, int32_t{6});
    EXPECT_EQ(board->shown, (std::vector<Message>{{"Event", "Credit Limit Reach Lock", 5.0f}}));
    EXPECT_TRUE(controller->bIsLock());
    EXPECT_TRUE(PBController::MachineLock());
    // The board going idle lifts the controller's lock; the unlock notice lifts the machine's.
    board->Idle();
    EXPECT_FALSE(controller->bIsLock());
    bus.PostNotification(nullptr, BingoNotice::UI_UNLOCK, int32_t{0});
    EXPECT_FALSE(PBController::MachineLock());

    // Credits arriving while the help pages are open wait until they close, then refresh once.
    const int before = gui->records;
    bus.PostNotification(nullptr, 20024);
    EXPECT_TRUE(controller->bIsOpenHelp());
    // The refresh is put off, not lost: the count stays at the baseline while help is open and
    // rises by exactly one when it closes.
    bus.PostNotification(nullptr, 20013);
    EXPECT_EQ(gui->records, before);
    bus.PostNotification(nullptr, 20025);
    EXPECT_FALSE(controller->bIsOpenHelp());
    EXPECT_EQ(gui->records, before + 1);

    // A mini game announced: an unlock keeps the machine locked but closes the black cover.
    bus.PostNotification(nullptr, 21006);
    EXPECT_TRUE(controller->bIsLock());
    // The cover is set by hand so that the unlock has something to close. The machine lock must
    // survive the same notice, because the announced mini game still holds it.
    board->blackCover = true;
    bus.PostNotification(nullptr, BingoNotice::UI_UNLOCK, int32_t{0});
    EXPECT_TRUE(PBController::MachineLock());
    EXPECT_FALSE(board->blackCover);

    // The round's end on the server moves any state through FinishExtraBall (on to the settlement
    // when no bonus was won) before the state hears of it.
    bus.PostNotification(nullptr, 20026);
    EXPECT_EQ(controller->CurrentState(), GS::Settlement);
}

TEST_F(ClientFlow, ASceneSwitchHoldsThePacketsAndTheStateUntilItHasFaded) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    int closes = 0, finishes = 0;
    controller->CloseCurrentScene.Add([&](const void*, const ChangeSceneArg&) { ++closes; });
    controller->FinishChangeScene.Add([&](const void*, const ChangeSceneArg& e) {
        ++finishes;
        EXPECT_EQ(e.eSceneID, SCENE_ID::BASE);
        EXPECT_EQ(e.eFadeTyp, FadeType::Out);
    });
    controller->ChangeGameScene(SCENE_ID::BASE);  // already shown: nothing runs
    Frame();
    EXPECT_EQ(controller->iChangeStep(), CHANGE_STEP::BEGIN);
    // An instant switch tells the bar but raises neither of the two events, which the faded switch
    // below raises once each. It also gives that switch a scene to leave, since asking for the
    // scene already shown does nothing.
    controller->InstantChangeScene(SCENE_ID::BONUS);
    EXPECT_EQ(controller->CurrentScene(), SCENE_ID::BONUS);
    EXPECT_EQ(bar->scenes, std::vector<int32_t>{1});
    EXPECT_EQ(closes + finishes, 0);

    controller->ChangeGameScene(SCENE_ID::BASE);
    Press(ButtonMessage::Play);  // the play goes out; its answer waits until the switch is over
    ASSERT_TRUE(model->bIsSendPlayRequesetToServer());
    int frames = 0;
    // The limit of 100 frames turns a switch that never ends into a failed check rather than a
    // hang. On the frame that reaches BASE the held answer may already be let through, so the
    // inner checks are left out there.
    while (controller->CurrentScene() != SCENE_ID::BASE && frames < 100) {
        Frame();
        ++frames;
        if (controller->CurrentScene() != SCENE_ID::BASE) {
            EXPECT_EQ(controller->CurrentState(), GS::Idle);
            EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
        }
    }
    // Two seconds in, two seconds out, at 0.25 s a frame.
    EXPECT_GE(frames, 16);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(bar->scenes, (std::vector<int32_t>{1, 0}));
    // The answer was held and not dropped: once the switch is over the round starts from it.
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::DealingBall; }));
}

// ---- the round, state by state ----

namespace {

// Counts the requests the flow posts on the bus.
class RequestCounter : public bingotest::BusListener {
public:
    using BusListener::BusListener;
    // Keeps the latest data next to the count, so a test can check what a request carried as well
    // as how often it went out.
    void OnNotify(const Notification& notify) override {
        ++counts[notify.m_iMsgCode];
        last[notify.m_iMsgCode] = notify.m_data;
    }
    // Looks the code up without inserting it, so a code that was not heard reads 0 and the
    // operator can stay const.
    int operator[](int32_t code) const { return counts.contains(code) ? counts.at(code) : 0; }

    std::map<int32_t, int> counts;
    std::map<int32_t, engine::Any> last;
};

// The ball set: a purchase tap goes back up to the controller as the ball view sends it; the
// balls it is given to show are kept.
class BallSetProbe : public engine::Behaviour, public IBallController {
public:
    void RecoverData(const std::vector<int32_t>&) override {}
    void RecoverData(const std::vector<int32_t>&, int32_t) override {}
    void RecoverData(const std::vector<int32_t>&, const std::vector<int32_t>&, const std::vector<int32_t>&,
                     const std::vector<bool>&) override {}
    void SetNumbers(const std::vector<int32_t>& shown) override { numbers = shown; }
    // The 30 dealt balls plus the extra ones shown so far. A wild ball counts only once its number
    // is decided, because SetWildBall stores it apart and SetWildBallDecided adds it to extra.
    int32_t ballCount() const override { return 30 + static_cast<int32_t>(extra.size()); }
    int32_t totalBall() const override { return ballCount(); }

    void ExtraBallClicked(int32_t position) {
        // The parent is the scene root with the controller on it. Sending to the parent and not to
        // this object keeps the tap from coming straight back to the method it started in.
        transform()->parent()->gameObject()->SendMessage("ExtraBallClicked", engine::Any(position));
    }
    void SetExtraBallData(const BallEnterData& ball) { extra.push_back(ball); }
    void SetWildBall(const BallEnterData& ball) { wild.push_back(ball); }
    void SetWildBallDecided(const BallEnterData& ball) { extra.push_back(ball); }
    void PlayBall() { ++deals; }
    void Error(int32_t code) { errors.push_back(code); }

    std::vector<int32_t> numbers;
    std::vector<BallEnterData> extra, wild;
    std::vector<int32_t> errors;
    int deals = 0;
};

// The pattern panel without a percentage bonus: the credit is appended at once.
class PatternPanelProbe : public engine::Behaviour {
public:
    void AppendCredit() {
        ++appends;
        // The reply goes to the root, where the controller sits, within the same call, so
        // settlement does not wait on this panel for a later frame.
        transform()->root()->gameObject()->SendMessage("BonusAdded");
    }
    int appends = 0;
};

// The card module: keeps which cards it was asked to show as bonus winners; the test ends each
// card's effect.
class CardModuleProbe : public engine::Behaviour, public ICardModuleController {
public:
    void SetBet(int32_t) override {}
    void ActiveCards() override {}
    void DeactiveCard() override {}
    void CloseAudio() override {}
    void RecoverData(int32_t, RIZori::RecoverType) override {}
    bool TryToPlayOneToBingo(int32_t) override { return false; }
    void SetWildBallBestCardIDAndNumber(int32_t, int32_t) override {}
    void ShowTheBonusCard(int32_t card) override { bonusCards.push_back(card); }
    // Call it only after a card has been shown, since back() needs a list that is not empty. The
    // event carries the card shown last.
    void EndBonusEffect() { ShowCardBonusEffectFinish.Invoke(this, ShowCardBonusEffectArg{bonusCards.back()}); }

    std::vector<int32_t> bonusCards;
};

// The bonus playfield: plays a card's eight rounds when the test says so.
class BonusManagerProbe : public engine::Behaviour, public IBonusGameManager {
public:
    void BeginPlayGround(int32_t card, int32_t accumulation) override { grounds.push_back({card, accumulation}); }
    void RecoverToSomeRound(int32_t) override {}
    void SwitchBGM(bool on) override { music = on; }
    bool BeginsPlayGroundAfterCardEffect() const override { return afterEffect; }
    int32_t CurrentRound() const override { return round; }
    // The card's eight rounds have been played and the result panel touched.
    void PlayEightRounds() {
        // The round reads 8 only while the callback runs, so the flow sees a finished card; it is
        // back at 0 before the next card begins. The callback may be unset, hence the check.
        round = 8;
        if (m_FinishBonusGameCB) m_FinishBonusGameCB();
        round = 0;
    }

    std::vector<std::pair<int32_t, int32_t>> grounds;
    bool afterEffect = false;
    bool music = false;
    int32_t round = 0;
};

}  // namespace

ENGINE_TYPE(CardModuleProbe, "Tests.CardModuleProbe") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(BonusManagerProbe, "Tests.BonusManagerProbe") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(BallSetProbe, "Tests.BallSetProbe") {
    type.Base<engine::Behaviour>()
        .Method("ExtraBallClicked", &BallSetProbe::ExtraBallClicked)
        .Method("SetExtraBallData", &BallSetProbe::SetExtraBallData)
        .Method("SetWildBall", &BallSetProbe::SetWildBall)
        .Method("SetWildBallDecided", &BallSetProbe::SetWildBallDecided)
        .Method("PlayBall", &BallSetProbe::PlayBall)
        .Method("Error", &BallSetProbe::Error);
}
ENGINE_TYPE(PatternPanelProbe, "Tests.PatternPanelProbe") {
    type.Base<engine::Behaviour>().Method("AppendCredit", &PatternPanelProbe::AppendCredit);
}

namespace {

// The scene with the ball set, the pattern panel and the real credit meters on the GUI root,
// which count a win into the credit at once.
class RoundFlow : public ClientFlow {
protected:
    void Furnish() override {
        engine::GameObject* balls = engine::GameObject::Create("BallSet");
        balls->transform()->SetParent(scene->transform());
        ballSet = balls->AddComponent<BallSetProbe>();
        engine::GameObject* patterns = engine::GameObject::Create("Patterns");
        patterns->transform()->SetParent(gui->transform());
        patternPanel = patterns->AddComponent<PatternPanelProbe>();
        // The real meters sit on the same object as the GUI probe, so a message sent to the GUI
        // root can reach both. With the win taken by itself at this speed, no test has to tap for
        // it or wait for the roll.
        credit = gui->gameObject()->AddComponent<CreditController>();
        credit->AutoTakeWin = true;
        credit->rollingSpeed = 1 << 20;
        controller->BallSet = balls;
        controller->PatternIcon = patterns;
        engine::GameObject* cards = engine::GameObject::Create("CardModule");
        cards->transform()->SetParent(scene->transform());
        cardModule = cards->AddComponent<CardModuleProbe>();
        controller->CardModule = cards;
        engine::GameObject* bonus = engine::GameObject::Create("BonusGameManager");
        bonus->transform()->SetParent(scene->transform());
        bonusManager = bonus->AddComponent<BonusManagerProbe>();
        controller->m_BonusManager = bonusManager;
        engine::GameObject* offer = engine::GameObject::Create("UseWinnings");
        offer->transform()->SetParent(gui->transform());
        useWinnings = offer->AddComponent<UseWinningsController>();
        useWinnings->MessageReceiver = gui->gameObject();
        credit->useWinnings = offer;
        // Starts inactive, so that a test which finds the mask on knows that the offer turned it
        // on.
        engine::GameObject* mask = engine::GameObject::Create("MaskScreenCollider");
        mask->transform()->SetParent(gui->transform());
        mask->SetActive(false);
    }
    GS State() const { return controller->CurrentState(); }
    PlayExtraBallState* Extra() const {
        // The cast reaches members of the concrete state, such as its purchase lock and
        // ExtraBallClicked; it gives null if the machine held another type under this value.
        return dynamic_cast<PlayExtraBallState*>(controller->StateOf(GS::PlayExtraBall));
    }

    // Plays and lets the card module report the 30th ball; returns with the machine past dealing.
    void DealRound() {
        Press(ButtonMessage::Play);
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::DealingBall; }));
        // The 42 numbers are the 30 dealt balls and 12 extra slots at 30 to 41. A slot holds 0
        // when extra balls are on offer and -1 when they are not, so the view can tell the two
        // cases apart before a ball is bought.
        EXPECT_EQ(ballSet->numbers.size(), 42u);
        EXPECT_EQ(std::vector<int32_t>(ballSet->numbers.begin(), ballSet->numbers.begin() + 30),
                  model->vec_iNormalBall());
        const int32_t slot = model->bCanPlayExtraBall() ? 0 : -1;
        for (size_t i = 30; i < 42; ++i) EXPECT_EQ(ballSet->numbers[i], slot) << i;
        EXPECT_EQ(LobbyGameUpdate::CurGameState(), LobbyGameUpdate::GameState::DealingBall);
        // No real card module runs here, so the test itself posts the notice that the 30th ball
        // has been shown. The machine stays in DealingBall until it comes.
        PBNotificationCenter::Instance().PostNotification(nullptr, 20005);
    }
    // Deals rounds until one offers extra balls; false when none of `rounds` does.
    bool DealUntilExtraBallsOffered(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            // The state right after the deal tells the result: FinishDealingBall means extra balls
            // are offered, and the helper returns in that state. Otherwise the round is left to
            // settle by itself, as the next Play is only taken in Idle.
            DealRound();
            if (State() == GS::FinishDealingBall) return true;
            if (!FramesUntil([&] { return State() == GS::Idle; })) return false;
        }
        return false;
    }
    // The card module has shown the last bought ball and settled its wins.
    void BallShown() {
        // Both messages are needed, in this order: the first names the ball that has landed, the
        // second reports its wins settled. After the second the phase unlocks and takes another
        // purchase.
        scene->SendMessage("BallEnter", engine::Any(model->iCurrentTotalBallIdx()));
        scene->SendMessage("ExtraBallReadyOver");
    }

    BallSetProbe* ballSet = nullptr;
    CardModuleProbe* cardModule = nullptr;
    BonusManagerProbe* bonusManager = nullptr;
    PatternPanelProbe* patternPanel = nullptr;
    CreditController* credit = nullptr;
    UseWinningsController* useWinnings = nullptr;
};

}  // namespace

TEST_F(RoundFlow, AWholeRoundBuysExtraBallsOncePerTapSettlesAndReturnsToIdleWithTheCreditTheLobbySees) {
    Open(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    // Code 10008 counts the purchases and 10017 the end of the game. The counter listens beside
    // the model, which still gets and answers the requests.
    RequestCounter requests({10008, 10017});
    ASSERT_TRUE(DealUntilExtraBallsOffered(40));
    // Half a second of frames before the offer; 0.25 s a frame.
    Frame();
    EXPECT_EQ(State(), GS::FinishDealingBall);
    Frame();
    ASSERT_EQ(State(), GS::PlayExtraBall);
    const int64_t before = host->TotalCredit();
    EXPECT_EQ(before, model->TotalCredit());
    const int appends = patternPanel->appends;

    // This is the price of the ball still to be bought, so it is read before the purchase and kept
    // for the sums below.
    const int32_t price = model->iNextExtraBallCredit();
    Press(ButtonMessage::BuyExtraBall);
    Press(ButtonMessage::BuyExtraBall);  // a second tap before the answer buys nothing
    EXPECT_EQ(requests[10008], 1);
    EXPECT_TRUE(Extra()->bIsLockButton());
    // Three outcomes end the wait, so a wild ball or a phase that closed early does not use up all
    // the frames; the check on extra then tells which it was.
    ASSERT_TRUE(
        FramesUntil([&] { return !ballSet->extra.empty() || !ballSet->wild.empty() || State() != GS::PlayExtraBall; }));
    EXPECT_EQ(requests[10008], 1);
    EXPECT_EQ(host->TotalCredit(), before - price);
    ASSERT_EQ(ballSet->extra.size(), 1u) << "the seeded round's first extra ball is a plain one";
    // Ids go on from the dealt balls 0 to 29, so the first extra ball is 30. In the game-end
    // arrays, which hold extra balls alone, it is entry 0.
    EXPECT_EQ(ballSet->extra[0].id, 30);
    EXPECT_EQ((*controller->tGameEndInfo().ary_bIsOpen)[0], true);
    EXPECT_EQ((*controller->tGameEndInfo().ary_iNumbers)[0], ballSet->extra[0].number);
    BallShown();
    ASSERT_EQ(State(), GS::PlayExtraBall);
    EXPECT_FALSE(Extra()->bIsLockButton());

    // Play ends the phase: the game end, then the win is taken and counted into the credit.
    Press(ButtonMessage::Play);
    EXPECT_EQ(requests[10017], 1);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    EXPECT_EQ(patternPanel->appends, appends + 1);
    // The round's win is added once, at settlement, to the credit left after the ball was paid
    // for. Host, model, credit meter and the controller's record must all end on that sum; a win
    // counted twice would show in one of them.
    EXPECT_EQ(host->TotalCredit(), before - price + model->iAllWon());
    EXPECT_EQ(model->TotalCredit(), host->TotalCredit());
    EXPECT_EQ(credit->_credit, host->TotalCredit());
    EXPECT_EQ(Record(20), host->TotalCredit());
}

TEST_F(RoundFlow, ExtraBallRecordsAreTheRoundsOwnRefilledEachRoundAndOutliveTheSceneWhileAViewHoldsThem) {
    Open(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    std::vector<BallEnterData> kept;
    std::vector<int32_t> lastWon;
    bool lastSqueeze = false;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(DealUntilExtraBallsOffered(40));
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::PlayExtraBall; }));
        // The probe keeps its balls across rounds, so a new ball is recognised by the list growing
        // and not by its being filled.
        const size_t shown = ballSet->extra.size();
        Press(ButtonMessage::BuyExtraBall);
        ASSERT_TRUE(FramesUntil([&] { return ballSet->extra.size() > shown || State() != GS::PlayExtraBall; }));
        ASSERT_EQ(ballSet->extra.size(), shown + 1) << "round " << round;
        const BallEnterData& ball = ballSet->extra.back();
        ASSERT_TRUE(ball.slow);
        // The record holds this ball's wins, not what the slot held in an earlier round.
        const int32_t index = model->iCurrentTotalBallIdx();
        // A null answer from the query counts as no wins and must match an empty list in the
        // record, not patterns left over from the round before.
        std::vector<int32_t> won;
        if (const auto* patterns = model->QueryWonPatternID(index))
            for (auto pattern : *patterns) won.push_back(static_cast<int32_t>(pattern));
        EXPECT_EQ(ball.slow->pattern, won) << "round " << round;
        EXPECT_EQ(ball.slow->extraSqueeze, model->QueryExtraSqueeze(index)) << "round " << round;
        // A copied ball still shares its slow record. After the second round kept[0] therefore
        // reads the second round's wins as well, which is why only the last round's values are
        // compared once the scene is gone.
        kept.push_back(ball);
        lastWon = won;
        lastSqueeze = model->QueryExtraSqueeze(index);
        BallShown();
        Press(ButtonMessage::Play);
        ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    }
    // The first extra ball of each round is one record of the round's storage, refilled.
    EXPECT_EQ(kept[0].slow.get(), kept[1].slow.get());
    // A view that keeps its ball past the scene still reads a live record.
    engine::Object::DestroyImmediate(scene);
    scene = nullptr;
    EXPECT_EQ(kept[1].slow->pattern, lastWon);
    EXPECT_EQ(kept[1].slow->extraSqueeze, lastSqueeze);
}

namespace {
// choice is the index of the policy toggle that MakeMenu switches on; buys and ends tell which of
// the two requests auto-play is expected to send under it.
struct Policy {
    int choice;
    bool buys, ends;
};
class ExtraBallPolicy : public RoundFlow, public ::testing::WithParamInterface<Policy> {};
}  // namespace

TEST_P(ExtraBallPolicy, AutoPlayBuysUnderBuyAllEndsThePhaseUnderBuyNoneAndWaitsUnderAsk) {
    const Policy policy = GetParam();
    Open(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    AutoPlayManager* menu = MakeMenu(controller, 0, policy.choice);
    menu->AutoProcessStart();  // unlimited rounds: Idle plays each one
    ASSERT_TRUE(DealUntilExtraBallsOffered(40));
    // Made after the deal, so requests from the earlier rounds that offered nothing are not
    // counted.
    RequestCounter requests({10008, 10017});
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::PlayExtraBall; }));
    for (int i = 0; i < 5; ++i) Frame();  // the first step runs a second after the entry
    // Both counts are checked under all three policies: the one that buys must not end the phase,
    // the one that ends it must not buy, and asking the player must do neither.
    EXPECT_EQ(requests[10008] > 0, policy.buys);
    EXPECT_EQ(requests[10017] > 0, policy.ends);
    EXPECT_LE(requests[10008], 1);  // the next purchase waits until the ball has been shown
    engine::Object::DestroyImmediate(menu->gameObject());
}

// Toggle 0 buys, toggle 1 ends the phase, and toggle 2 waits for the player.
INSTANTIATE_TEST_SUITE_P(Policies, ExtraBallPolicy,
                         ::testing::Values(Policy{0, true, false}, Policy{1, false, true}, Policy{2, false, false}));

TEST_F(RoundFlow, APurchaseNobodyAnswersOrThePlayerCannotPayIsReleasedAndTheBallCanBeBoughtAgain) {
    Open(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    ASSERT_TRUE(DealUntilExtraBallsOffered(40));
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::PlayExtraBall; }));
    RequestCounter requests({10008});
    // The purchase goes to a peer that drops it.
    PBNotificationCenter::Instance().Detach(model, 10008);
    Extra()->ExtraBallClicked(30);
    // The counter hears the request although the model is detached, which shows that it was sent
    // and merely not answered.
    EXPECT_EQ(requests[10008], 1);
    // A purchase without an answer must not lock the buttons for good. After kPurchaseAnswerFrames
    // frames the state frees the lock, reports kWarningNoAnswer to the ball set and stays in the
    // phase, so the ball can be bought again.
    for (int i = 0; i < PlayExtraBallState::kPurchaseAnswerFrames; ++i) Frame();
    EXPECT_FALSE(Extra()->bIsLockButton());
    EXPECT_EQ(ballSet->errors, std::vector<int32_t>{PatternBingoManager::kWarningNoAnswer});
    EXPECT_EQ(State(), GS::PlayExtraBall);
    PBNotificationCenter::Instance().Attach(model, 10008);
    Press(ButtonMessage::BuyExtraBall);
    EXPECT_EQ(requests[10008], 2);
    // A ball the player cannot pay releases the purchase as well; the phase goes on.
    PBNotificationCenter::Instance().PostNotification(model, 20000, PatternBingoManager::kWarningInsufficientCredit);
    EXPECT_FALSE(Extra()->bIsLockButton());
    EXPECT_EQ(ballSet->errors.back(), PatternBingoManager::kWarningInsufficientCredit);
    EXPECT_EQ(State(), GS::PlayExtraBall);
}

TEST_F(RoundFlow, TheWildBallChoiceWaitsOutItsDelayAndIsSentOncePerTap) {
    Open(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    ASSERT_TRUE(DealUntilExtraBallsOffered(40));
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::PlayExtraBall; }));
    RequestCounter requests({10010});
    PBNotificationCenter::Instance().PostNotification(model, 20009);  // the bought ball is wild
    ASSERT_EQ(State(), GS::WaitingForChooseWildBall);
    ASSERT_EQ(ballSet->wild.size(), 1u);
    auto* wild = dynamic_cast<WaitForChooseWildBallState*>(controller->StateOf(GS::WaitingForChooseWildBall));
    Press(ButtonMessage::BuyExtraBall);
    EXPECT_EQ(requests[10010], 0);  // refused while the wild ball's show runs
    // 13 frames are 3.25 s, enough to bring the delay below zero; from then on a tap counts.
    for (int i = 0; i < 13; ++i) Frame();
    ASSERT_LT(wild->fWildBallDelayTime(), 0);
    // Two button taps and one input action reach the same choice by two routes. The first is sent,
    // and the others must be dropped while its answer is out.
    Press(ButtonMessage::BuyExtraBall);
    Press(ButtonMessage::BuyExtraBall);
    controller->Action(InputAction::ExtraBall);
    EXPECT_EQ(requests[10010], 1);
    EXPECT_TRUE(wild->bChoiceSent());
    // The choice went unanswered: the player may choose again.
    PBNotificationCenter::Instance().PostNotification(model, 20000, PatternBingoManager::kWarningNoAnswer);
    Press(ButtonMessage::BuyExtraBall);
    EXPECT_EQ(requests[10010], 2);
    // The decided ball, once shown, returns to the extra-ball phase.
    PBNotificationCenter::Instance().PostNotification(model, 20010, int32_t{7});
    // The decided ball is passed on as an extra ball, with the number 7 that the notice carried.
    EXPECT_EQ(ballSet->extra.back().number, 7);
    BallShown();
    EXPECT_EQ(State(), GS::PlayExtraBall);
}

TEST_F(RoundFlow, TheAutoPlayButtonWhileDealingSwitchesTheControllersAutoPlayOnAndOffersOfExtraBallsSwitchItOff) {
    Open(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    ASSERT_TRUE(DealUntilExtraBallsOffered(40));
    // The machine is put back into DealingBall by hand, in a round already known to offer extra
    // balls, so that the report of the last ball below is sure to lead to an offer.
    controller->Machine()->ChangeCurrentStateTo(GS::DealingBall);
    Press(ButtonMessage::AutoPlay);
    EXPECT_TRUE(controller->bIsAutoPlay());
    Press(ButtonMessage::Stop);  // the button's new message: dealing leaves it alone
    EXPECT_TRUE(controller->bIsAutoPlay());
    PBNotificationCenter::Instance().PostNotification(nullptr, 20005);
    EXPECT_EQ(State(), GS::FinishDealingBall);
    EXPECT_FALSE(controller->bIsAutoPlay());
}

TEST_F(RoundFlow, RoundEndUnderTheControllersAutoPlayStartsTheNextRoundItself) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    controller->AutoPlay(true);
    // Entering RoundEnd sends the next play at once but does not leave the state; DealingBall
    // follows only with the host's answer. One charge of 40 leaves 960.
    controller->Machine()->ChangeCurrentStateTo(GS::RoundEnd);
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
    EXPECT_EQ(State(), GS::RoundEnd);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::DealingBall; }));
    EXPECT_TRUE(controller->bIsAutoPlay());
    EXPECT_EQ(host->TotalCredit(), 1000 - 40);
}

TEST_F(RoundFlow, RoundEndUnderTheControllersAutoPlayReturnsToIdleWhenThePlayCannotBePaid) {
    Open(39);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    controller->AutoPlay(true);
    // 39 credits do not pay for 40. RoundEnd still holds when this call returns and leaves for
    // Idle on a later frame, with auto-play switched off and nothing charged.
    controller->Machine()->ChangeCurrentStateTo(GS::RoundEnd);
    EXPECT_EQ(State(), GS::RoundEnd);
    ASSERT_TRUE(FramesUntil([&] { return State() != GS::RoundEnd; }));
    EXPECT_EQ(State(), GS::Idle);
    EXPECT_FALSE(controller->bIsAutoPlay());
    EXPECT_EQ(host->TotalCredit(), 39);
}

TEST_F(RoundFlow, TheDenominationPopupHoldsTheGameUntilItClosesOrTheServerConfirms) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    Press(ButtonMessage::Denom);
    EXPECT_EQ(State(), GS::SelectDenom);
    Frame();  // no pop-up open: back to Idle on the next frame
    EXPECT_EQ(State(), GS::Idle);

    engine::GameObject* denom = engine::GameObject::Create("Denom");
    // Reports itself open for as long as it exists, so the return to Idle below must come from the
    // server's notice and not from the pop-up closing.
    struct Popup : engine::Behaviour, IPopupButton {
        bool bIsOpen() const override { return true; }
    };
    engine::GameObject* holder = engine::GameObject::Create("Button_Denom");
    holder->transform()->SetParent(bar->transform());
    denom->transform()->SetParent(holder->transform());
    denom->AddComponent<Popup>();
    Press(ButtonMessage::Denom);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(State(), GS::SelectDenom);
    // Kept to show that a confirmation which brings no other denomination leaves the index as it
    // was.
    const int32_t index = credit->DenomIndex();
    PBNotificationCenter::Instance().PostNotification(model, 20018);
    EXPECT_EQ(State(), GS::Idle);
    EXPECT_EQ(credit->DenomIndex(), index);
}

// Played by a playfield prepared as each card's effect starts, and by one prepared once it has
// ended (the last card's result then stays up behind the closing door).
class RoundFlowBonus : public RoundFlow, public ::testing::WithParamInterface<bool> {};

// Plays seeded rounds until a bonus comes up, then takes the winning cards one at a time: effect,
// fade to BONUS, eight rounds, fade back to BASE. The parameter says whether the playfield is
// prepared as the card's effect starts or after it has ended; the requests and the money must come
// out the same.
TEST_P(RoundFlowBonus, ABonusWonOnACardIsPlayedOnTheBonusSideAndItsWinSettledWithTheRound) {
    Open(100000);
    bonusManager->afterEffect = GetParam();
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    RequestCounter requests({11001, 11002, 11004, 21014});
    // Counts the rounds played, so that the check after the search can report them. The 3000 is a
    // limit on the search and not an expected number.
    int rounds = 0;
    // Seeded rounds until one wins a bonus; every extra ball offered is bought and shown.
    for (; rounds < 3000 && State() != GS::BonusEnter; ++rounds) {
        DealRound();
        size_t shown = ballSet->extra.size();
        // The condition also plays the player's part on each frame: a ball just shown is settled
        // first, and only then, with the lock off, is the next one bought. In the wild-ball choice
        // it taps on each frame, which is harmless, as taps are refused during the show and again
        // once the choice is sent.
        ASSERT_TRUE(FramesUntil([&] {
            if (ballSet->extra.size() > shown) {
                shown = ballSet->extra.size();
                BallShown();
            } else if (State() == GS::PlayExtraBall && !Extra()->bIsLockButton()) {
                Press(ButtonMessage::BuyExtraBall);
            } else if (State() == GS::WaitingForChooseWildBall) {
                Press(ButtonMessage::BuyExtraBall);
            }
            return State() == GS::Idle || State() == GS::BonusEnter;
        }));
    }
    ASSERT_EQ(State(), GS::BonusEnter) << rounds << " rounds without a bonus";
    const int64_t before = host->TotalCredit();
    const std::vector<int32_t> cards = model->GetBonusCardIDsSequence();
    ASSERT_TRUE(FramesUntil([&] { return !cardModule->bonusCards.empty(); }));
    EXPECT_EQ(cardModule->bonusCards.front(), cards.front());
    for (size_t k = 0; k < cards.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(cardModule->bonusCards.size(), k + 1);
        EXPECT_EQ(cardModule->bonusCards[k], cards[k]);
        // With true, nothing has been prepared for card k yet, so there are k grounds; with false,
        // the start of the effect has already added one, making k + 1. Once the effect has ended
        // both variants stand at k + 1.
        ASSERT_EQ(bonusManager->grounds.size(), GetParam() ? k : k + 1);
        // The winning card's effect ends: the screen fades to the bonus side, the music starts.
        cardModule->EndBonusEffect();
        ASSERT_EQ(bonusManager->grounds.size(), k + 1);
        EXPECT_EQ(bonusManager->grounds[k].first, cards[k]);
        ASSERT_TRUE(FramesUntil([&] { return controller->CurrentScene() == SCENE_ID::BONUS; }));
        EXPECT_TRUE(bonusManager->isActiveAndEnabled());
        EXPECT_TRUE(bonusManager->music);
        // The bonus entry is no state the lobby's views are told of.
        EXPECT_NE(PBController::iCurrentState(), GS::BonusEnter);
        // Reports the card's rounds as finished. That must bring exactly one more 11002 request
        // and take the screen back to BASE, where the next card's effect is shown.
        bonusManager->PlayEightRounds();
        ASSERT_TRUE(FramesUntil([&] { return controller->CurrentScene() == SCENE_ID::BASE; }));
        EXPECT_EQ(requests[11002], static_cast<int>(k + 1));
    }
    // 11004 goes out between cards, so once less than there are cards: three cards would give
    // three 11002, two 11004 and a single 11001.
    EXPECT_EQ(requests[11004], static_cast<int>(cards.size() - 1));
    EXPECT_EQ(requests[11001], 1);
    // The game server confirms the end of the bonus games: settlement counts the round's win.
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    // The starting credit was read in BonusEnter, after the extra balls had been paid for, so the
    // round's win is the only thing left to add.
    EXPECT_EQ(host->TotalCredit(), before + model->iAllWon());
    EXPECT_EQ(model->TotalCredit(), host->TotalCredit());
    EXPECT_EQ(credit->_credit, host->TotalCredit());
}

INSTANTIATE_TEST_SUITE_P(PlayGround, RoundFlowBonus, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The names take the place of the default numbers in the test's name
                             // and may hold only letters, digits and underscores.
                             return info.param ? "AfterTheCardsEffect" : "AsTheCardsEffectStarts";
                         });

TEST_F(RoundFlow, TheOfferToPayABallFromTheWinningsHoldsTheButtonsUntilThePlayerAnswers) {
    struct Case {
        ButtonMessage answer;
        int answers;
        bool used, released;
    };
    // Yes sends true and leaves the buttons locked; No sends false and frees them. OK closes the
    // dialog without an answer, so both the button lock and the screen mask stay on.
    const Case cases[] = {{ButtonMessage::Yes, 1, true, false},
                          {ButtonMessage::No, 1, false, true},
                          {ButtonMessage::OK, 0, false, false}};
    Open(100000);
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::Idle; }));
    ASSERT_TRUE(DealUntilExtraBallsOffered(40));
    ASSERT_TRUE(FramesUntil([&] { return State() == GS::PlayExtraBall; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // A new counter for each case starts from 0, so the answers of the three cases do not add
        // up.
        RequestCounter requests({10009});
        PBNotificationCenter::Instance().PostNotification(model, 20008);  // the server offers the winnings
        EXPECT_TRUE(Extra()->bIsLockButton());
        // The amount on offer is the price of the next ball times 100: a price of 5 gives 500.
        EXPECT_EQ(credit->UseWinningAmount(), static_cast<uint32_t>(model->iNextExtraBallCredit() * 100));
        EXPECT_TRUE(useWinnings->enabled());
        EXPECT_TRUE(credit->MaskScreenOn());
        useWinnings->ButtonClicked(c.answer);
        useWinnings->ButtonClicked(c.answer);  // the dialog is gone: a second tap answers nothing
        EXPECT_FALSE(useWinnings->enabled());
        ASSERT_EQ(requests[10009], c.answers);
        if (c.answers) {
            EXPECT_EQ(requests.last[10009].As<bool>(), c.used);
        }
        EXPECT_EQ(credit->MaskScreenOn(), c.answers == 0);
        EXPECT_EQ(Extra()->bIsLockButton(), !c.released);
        Extra()->UseWinningNo();  // the next case starts unlocked
    }
}

namespace {
// The winner banner, a child of the controller object: keeps the amounts it showed.
class BannerProbe : public engine::Behaviour {
public:
    // The packets below hold the amount as int32_t while the banner takes an int64_t, so the value
    // has to be widened on the way here.
    void showWinJackpot(int64_t amount) { shown.push_back(amount); }
    std::vector<int64_t> shown;
};
}  // namespace
ENGINE_TYPE(BannerProbe, "Tests.BannerProbe") {
    type.Base<engine::Behaviour>().Method("showWinJackpot", &BannerProbe::showWinJackpot);
}

// The extra-ball phase the round returns to, or the steps that follow it when nothing is offered.
bool InExtraBallPhaseOrAfter(GS state) {
    return state == GS::PlayExtraBall || state == GS::FinishExtraBall || state == GS::Settlement;
}

TEST_F(ClientFlow, TwoJackpotHitsShowOneBannerEachAndTheRoundGoesBackToItsExtraBalls) {
    Open(1000);
    engine::GameObject* bannerObject = engine::GameObject::Create("JackpotWinnerBoard");
    bannerObject->transform()->SetParent(scene->transform());
    auto* banner = bannerObject->AddComponent<BannerProbe>();
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    // Key 10 names the packet's kind. In the hit packets below key 12 holds the amount for the
    // banner and key 11 the new total credit, unsigned, so a hit of 500 comes with 1500.
    auto packet = [](int32_t kind, std::initializer_list<std::pair<uint8_t, engine::Any>> keys) {
        MessageDictionary d;
        d.Set(10, engine::Any(kind));
        for (const auto& [key, value] : keys) d.Set(key, value);
        return d;
    };
    const int32_t broadcast = static_cast<int32_t>(BingoProtocol::udeServerPacketHeader::GP_BrocastHitJackpot);
    const int32_t hit = static_cast<int32_t>(BingoProtocol::udeServerPacketHeader::GP_HitJackPot);
    // Two announcements are counted before the state is entered, so it has to wait for two hits;
    // leaving after the first banner would lose the second.
    model->ServerPacketIn(packet(broadcast, {}));
    model->ServerPacketIn(packet(broadcast, {}));
    ASSERT_EQ(model->iHitJackpotCount(), 2);

    controller->SetudeGameStateForJackpot(GS::WaitingForChooseWildBall);
    controller->Machine()->ChangeCurrentStateTo(GS::HitJackPot);
    ASSERT_EQ(controller->CurrentState(), GS::HitJackPot);
    for (int32_t amount : {500, 700}) {
        model->ServerPacketIn(
            packet(hit, {{12, engine::Any(amount)}, {11, engine::Any(static_cast<uint32_t>(1000 + amount))}}));
        // The hit is shown inside the ServerPacketIn call and taken off the list, so it cannot be
        // shown again. The credit takes the value in the packet and does not add up the hits:
        // 1500, then 1700.
        ASSERT_EQ(banner->shown.back(), amount);
        EXPECT_TRUE(model->vec_iHitJackPotList().empty());
        EXPECT_EQ(model->TotalCredit(), static_cast<uint32_t>(1000 + amount));
        EXPECT_EQ(controller->CurrentState(), GS::HitJackPot);
        // Closing the banner lets the state move on, to the next hit or back to the round; 0.75 s
        // give it three frames for that step.
        scene->SendMessage("WinJackPotIsClose");
        engine::Engine::RunFor(0.75);
    }
    EXPECT_EQ(banner->shown, (std::vector<int64_t>{500, 700}));
    // Back to buying extra balls, not to the wild-ball choice; with none on offer the round goes
    // on from there to its settlement.
    EXPECT_TRUE(InExtraBallPhaseOrAfter(controller->CurrentState())) << static_cast<int>(controller->CurrentState());
    EXPECT_EQ(controller->udeGameStateForJackpot(), GS::None);
}

TEST_F(ClientFlow, AJackpotCreditWhoseAnswerNeverComesIsGivenUpAndTheRoundGoesOn) {
    Open(1000);
    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentState() == GS::Idle; }));
    MessageDictionary broadcast;
    broadcast.Set(10, engine::Any(static_cast<int32_t>(BingoProtocol::udeServerPacketHeader::GP_BrocastHitJackpot)));
    model->ServerPacketIn(broadcast);
    // A jackpot has been announced, but no hit packet follows. The interrupted state is one that
    // maps to PlayExtraBall, so the check at the end can accept that phase or the steps after it.
    controller->SetudeGameStateForJackpot(GS::FinishDealingBall);
    controller->Machine()->ChangeCurrentStateTo(GS::HitJackPot);
    // One frame short of the limit the state still waits, and the next frame gives up. The two
    // checks together pin the limit to the exact frame.
    for (int i = 0; i < PatternBingoManager::kAnswerFrames - 1; ++i) Frame();
    EXPECT_EQ(controller->CurrentState(), GS::HitJackPot);
    Frame();
    EXPECT_TRUE(InExtraBallPhaseOrAfter(controller->CurrentState())) << static_cast<int>(controller->CurrentState());
}
