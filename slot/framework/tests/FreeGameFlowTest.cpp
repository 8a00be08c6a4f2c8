/*
 * Plays whole free games through the framework's flow commands, on sample spin replies.
 * EnterFreeGame loads a reply, builds the scene roots and lets an intro root ask for the Free
 * scene; from there the commands listed per state carry the machine from round to round.
 * OtherAreas answers for the reels and the transition and logs what it hears, while two stub
 * commands fill the states between reels and boards. The flow tests compare that log with what the
 * reply's own rounds call for. The last test stands apart and checks the command order in the
 * scene files.
 */
#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/FreeAfterShowWinFlowCmd.h"
#include "slot/framework/flows/FreeBoardFeatureCompleteFlowCmd.h"
#include "slot/framework/flows/FreeBoardFeatureStartFlowCmd.h"
#include "slot/framework/flows/FreeBoardShowScatterFlowCmd.h"
#include "slot/framework/flows/FreeCompleteFlowCmd.h"
#include "slot/framework/flows/FreeIdleFlowCmd.h"
#include "slot/framework/flows/FreeInitAllBGMCmd.h"
#include "slot/framework/flows/FreeInitFlowCmd.h"
#include "slot/framework/flows/FreePrespinFlowCmd.h"
#include "slot/framework/flows/FreeSpinFlowCmd.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateController.h"
#include "slot/framework/state/SceneController.h"
#include "slot/framework/state/SimpleStateTransitionCmd.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/tests/StateSettings.h"
#include "slot/framework/ui/Board.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardExtendGroup.h"
#include "slot/framework/ui/FreeBoardExtendView.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/ui/FreeRoundInfoView.h"
#include "slot/framework/ui/TransitionCmd.h"
#include "slot/framework/ui/UITextBoardLabel.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace FreeGameFixture {

using namespace Korvane::Slot;

// The areas the free game talks to over the bus, played as they answer: the reels stop half a
// second after a spin request, the transition covers the screen a quarter second after it is
// asked to. It notes the counter as each spin starts and the boards as they report.
struct OtherAreas {
    // One list for the bus events and for the base scene's MarkCmd, so it also proves the order
    // between them.
    std::vector<std::string> heard;
    // Set once the views exist and read at the moment of a report; while unset, the log gets an
    // empty text in its place.
    std::function<std::string()> counter;
    std::function<std::string()> retriggerText;
    // Logs the counter before the reels answer, as in "spin 4/10", so a counter brought up to date
    // too late shows up in the log. The delayed stop event is what lets the spin go on.
    void OnRequestSpin() {
        heard.push_back("spin " + (counter ? counter() : std::string()));
        engine::Tweens::DelayedCall(
            0.5f, [this] { Broadcast(ReelEvent::ON_ALL_REEL_STOP); }, false);
    }
    void OnRequestTransition() {
        heard.push_back("transition");
        engine::Tweens::DelayedCall(
            0.25f, [this] { Broadcast(TransitionEvent::ON_SHOW_COMPLETE); }, false);
    }
    void OnStartBoardComplete() { heard.push_back("start board done"); }
    void OnWaitClick() { heard.push_back("wait click"); }
    void OnClickScreen() { heard.push_back("click"); }
    // Reads the counter when the board is done, not when it opens: with 5 rounds added to 10 in
    // round 4 the line is "retrigger board 5 done, counter 4/15".
    void OnRetriggerBoardComplete() {
        heard.push_back("retrigger board " + (retriggerText ? retriggerText() : std::string()) + " done, counter " +
                        (counter ? counter() : std::string()));
    }
    void OnCompleteBoardComplete() { heard.push_back("complete board done"); }
    void OnFreeGameResume() { heard.push_back("resume"); }
    void Broadcast(const char* name);
    std::shared_ptr<IListener> bus;
};

// Does nothing without a bus, as before SetUp has run and after TearDown has let it go.
void OtherAreas::Broadcast(const char* name) {
    if (bus) bus->Broadcast(name);
}

// The win parsers and the scatter presentation, as far as the free game needs them: a round
// that adds rounds triggers the Free scene again, and the shown win is the free game's so far.
struct WinStubCmd : Korvane::ICommand {
    std::shared_ptr<GameStateProxy> gameStateProxy;
    std::shared_ptr<SpinProxy> spinProxy;
    std::shared_ptr<WinProxy> winProxy;
    std::shared_ptr<BalanceProxy> balanceProxy;
    void Execute(engine::Behaviour*) override {
        // Clears the trigger of the round before; otherwise one retrigger would show its board
        // again in the rounds that follow.
        winProxy->scatterInfo.reset();
        if (spinProxy->roundInfo && spinProxy->roundInfo->addRound > 0) {
            winProxy->scatterInfo.emplace();
            winProxy->scatterInfo->nextScene = GameScene::Free;
        }
        // The sum leaves out the base game's win, so the complete board shows what the free game
        // alone has won.
        balanceProxy->SetWin(spinProxy->afterAccumulateWinWithoutBaseGameWin);
        SetisJobComplete(true);
        // No other command is listed for RollComplete in the Free scene, so this request is what
        // moves it on.
        gameStateProxy->RequestChangeState(GameState::ShowScatter);
    }
};

struct ScatterStubCmd : Korvane::ICommand {
    std::shared_ptr<GameStateProxy> gameStateProxy;
    std::shared_ptr<WinProxy> winProxy;
    void Execute(engine::Behaviour*) override {
        // This event starts the counter's count to the new total. Without a trigger it is not
        // sent, and the counter stays as it is.
        if (winProxy->scatterInfo && listener) listener->Broadcast(WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
        SetisJobComplete(true);
        // Asked for at once, although the board command in the same list may still be showing its
        // board; the log the tests expect has that board done before the next spin.
        gameStateProxy->RequestChangeState(GameState::AfterScatter);
    }
};

// Notes that it ran; finishes at once, and may ask for a scene.
struct MarkCmd : Korvane::ICommand {
    std::shared_ptr<GameStateProxy> gameStateProxy;
    // Points at a list owned by the fixture, which has to outlive the command; null means that
    // nothing is noted.
    std::vector<std::string>* trace = nullptr;
    std::string name;
    // Left empty, the command asks for nothing and the machine rests where it is, as in the base
    // scene at the end of a game.
    std::optional<GameScene> toScene;
    void Execute(engine::Behaviour*) override {
        if (trace) trace->push_back(name);
        SetisJobComplete(true);
        if (toScene) gameStateProxy->RequestChangeScene(*toScene);
    }
};

}  // namespace FreeGameFixture

// The bus finds the handlers through these entries: an event without one here is not heard, and
// the log would lack its line.
ENGINE_TYPE(FreeGameFixture::OtherAreas, "FreeGameFixture.OtherAreas") {
    using FreeGameFixture::OtherAreas;
    using Korvane::Slot::FreeBoardEvent;
    type.Method("OnRequestSpin", &OtherAreas::OnRequestSpin,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::REQUEST_SPIN)})
        .Method("OnRequestTransition", &OtherAreas::OnRequestTransition,
                {MessageListenerAttribute(Korvane::Slot::TransitionEvent::REQUEST_SHOW)})
        .Method("OnStartBoardComplete", &OtherAreas::OnStartBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnWaitClick", &OtherAreas::OnWaitClick,
                {MessageListenerAttribute(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &OtherAreas::OnClickScreen,
                {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)})
        .Method("OnRetriggerBoardComplete", &OtherAreas::OnRetriggerBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE)})
        .Method("OnCompleteBoardComplete", &OtherAreas::OnCompleteBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)})
        .Method("OnFreeGameResume", &OtherAreas::OnFreeGameResume,
                {MessageListenerAttribute(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)});
}
ENGINE_TYPE(FreeGameFixture::WinStubCmd, "FreeGameFixture.WinStubCmd") {
    using FreeGameFixture::WinStubCmd;
    // The fields marked "inject" are filled by the framework; Execute uses them without a null
    // check, so a proxy added to the command needs its entry here too.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &WinStubCmd::gameStateProxy, {{"inject"}})
        .Field("spinProxy", &WinStubCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &WinStubCmd::winProxy, {{"inject"}})
        .Field("balanceProxy", &WinStubCmd::balanceProxy, {{"inject"}});
}
ENGINE_TYPE(FreeGameFixture::ScatterStubCmd, "FreeGameFixture.ScatterStubCmd") {
    using FreeGameFixture::ScatterStubCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &ScatterStubCmd::gameStateProxy, {{"inject"}})
        .Field("winProxy", &ScatterStubCmd::winProxy, {{"inject"}});
}
ENGINE_TYPE(FreeGameFixture::MarkCmd, "FreeGameFixture.MarkCmd") {
    type.Base<Korvane::ICommand>().Field("gameStateProxy", &FreeGameFixture::MarkCmd::gameStateProxy, {{"inject"}});
}

namespace {

using namespace FreeGameFixture;
using Korvane::Slot::FreeBoardGroup;
using Korvane::Slot::FreeBoardView;
using Korvane::Slot::FreeRoundInfoView;
using Korvane::Slot::StateSetting;
using Strings = std::vector<std::string>;
using slottest::MoveTo;
using slottest::Setting;

// Returns the base pointer, so that commands of different types can stand in one braced list.
template <class Cmd>
std::shared_ptr<Korvane::ICommand> Make() {
    return std::make_shared<Cmd>();
}

// The Free scene as a game authors it from the framework's commands, its boards (without
// animations: each stays its fixed time) and its round counter; an intro root that sends the
// game into the Free scene once the base spin's reply is in, and the base scene to come back to.
class FreeGameFlowTest : public slottest::SpinModelFixture {
protected:
    // The areas join the bus before a scene is built, so they hear its first event.
    void SetUp() override {
        SpinModelFixture::SetUp();
        areas.bus = Shared<IListener>();
        areas.bus->AddListener(&areas);
        win = Shared<WinProxy>();
    }
    // The scenes go first, while the bus and the proxies their commands use are still there. The
    // bus has a plain pointer to `areas`, which must be removed before the fixture is gone.
    void TearDown() override {
        for (const engine::Ref<engine::GameObject>& root : roots)
            if (root) engine::Object::DestroyImmediate(root.Get());
        areas.bus->RemoveListener(&areas);
        areas.bus.reset();
        win.reset();
        SpinModelFixture::TearDown();
    }

    // Returns the root still inactive, with its scene and its state list in place; the caller
    // wakes it when the rest is built. `roots` remembers it for TearDown.
    engine::GameObject* Root(const std::string& name, GameScene myScene, std::vector<StateSetting> settings) {
        engine::GameObject* root = engine::GameObject::Create(name);
        roots.emplace_back(root);
        root->SetActive(false);
        root->AddComponent<Korvane::Slot::SceneController>()->myScene = myScene;
        auto collection = std::make_shared<Korvane::Slot::StateSettingCollection>();
        collection->settings = std::move(settings);
        root->AddComponent<Korvane::Slot::GameStateController>()->settingsCollection = collection;
        return root;
    }

    // "-" stands for a missing group or label, so a comparison fails with a readable text instead
    // of a crash.
    static std::string Text(const engine::Ref<FreeBoardGroup>& group) {
        return group && group->lable ? group->lable->text() : std::string("-");
    }
    static bool Shows(const engine::Ref<FreeBoardGroup>& group) {
        return group && group->gameObject()->activeInHierarchy();
    }

    // The free scene's root with its boards (single ones, or chains of one still board each, the
    // start board waiting for the tap) and counter; the views come alive with the scene.
    void BuildFreeScene() {
        // The board command may come first in ShowScatter here, because WinStubCmd has already set
        // or cleared the trigger in RollComplete. AfterScatter has no work in this scene and just
        // passes on to AfterShowWin.
        freeRoot =
            Root("FreeGame", GameScene::Free,
                 {Setting(GameState::Init, {Make<FreeInitFlowCmd>()}),
                  Setting(GameState::FeatureStart, {Make<FreeBoardFeatureStartFlowCmd>(), Make<FreeInitAllBGMCmd>()}),
                  Setting(GameState::Idle, {Make<FreeIdleFlowCmd>()}),
                  Setting(GameState::Prespin, {Make<FreePrespinFlowCmd>()}),
                  Setting(GameState::Spin, {Make<FreeSpinFlowCmd>()}),
                  Setting(GameState::RollComplete, {Make<WinStubCmd>()}),
                  Setting(GameState::ShowScatter, {Make<FreeBoardShowScatterFlowCmd>(), Make<ScatterStubCmd>()}),
                  Setting(GameState::AfterScatter, {MoveTo(GameState::AfterShowWin)}),
                  Setting(GameState::AfterShowWin, {Make<FreeAfterShowWinFlowCmd>()}),
                  Setting(GameState::FeatureComplete,
                          {Make<FreeBoardFeatureCompleteFlowCmd>(), Make<FreeCompleteFlowCmd>()}),
                  Setting(GameState::Transition, {Make<Korvane::Slot::TransitionCmd>()})});
        engine::GameObject* boardsObject = engine::GameObject::Create("Boards");
        boardsObject->transform()->SetParent(freeRoot->transform());
        // Inactive while the groups are filled in. Switching it on below does not wake the views
        // yet, since freeRoot above it is still off.
        boardsObject->SetActive(false);
        if (chained) {
            auto* chains = boardsObject->AddComponent<Korvane::Slot::FreeBoardExtendView>();
            // Builds a chain of one board. The start chain waits for a tap and sends the click
            // event; the retrigger and complete chains end by themselves.
            auto chain = [&](const std::string& name, bool waits) {
                engine::GameObject* object = engine::GameObject::Create(name);
                object->transform()->SetParent(boardsObject->transform());
                object->SetActive(false);
                auto* group = object->AddComponent<Korvane::Slot::FreeBoardExtendGroup>();
                group->freeBoardView = chains;
                engine::GameObject* boardObject = engine::GameObject::Create(name + "Board");
                boardObject->transform()->SetParent(object->transform());
                boardObject->SetActive(false);
                auto* board = boardObject->AddComponent<Korvane::Slot::Board>();
                // The log reads the counter when the retrigger chain is done, so a time below two
                // seconds would note a total that is still being counted up.
                board->playBoard.skipDuration = waits ? 1 : 3;  // past the counter's two-second count
                board->playBoard.onOverWaitClick = waits;
                board->playBoard.sendClickEvent = waits;
                group->boards.emplace_back(board);
                return group;
            };
            chains->startBoardGroup = chain("Start", true);
            chains->triggerBoardGroup = chain("Retrigger", false);
            chains->completeBoardGroup = chain("Complete", false);
            boardsObject->SetActive(true);
            BuildCounter();
            // Leaves `boards` empty and retriggerText unset: tests with chains follow the log
            // instead of the boards, and supply the text themselves.
            return;
        }
        boards = boardsObject->AddComponent<FreeBoardView>();
        boards->needShowStartBoard = true;
        boards->startGroup = slottest::BoardGroup(boardsObject, "Start");
        boards->retriggerGroup = slottest::BoardGroup(boardsObject, "Retrigger");
        boards->completeGroup = slottest::BoardGroup(boardsObject, "Complete");
        boards->completeGroup_NoFreeWin = slottest::BoardGroup(boardsObject, "CompleteNoWin");
        boards->waitClickGroup = slottest::BoardGroup(boardsObject, "WaitClick");
        boardsObject->SetActive(true);
        BuildCounter();
        // Read when the retrigger board reports, so the log holds the number that was on the
        // board.
        areas.retriggerText = [this] { return Text(boards->retriggerGroup); };
    }

    // Shared by both kinds of boards. The two labels are enough for the log; the counter's
    // optional groups stay unset.
    void BuildCounter() {
        engine::GameObject* counterObject = engine::GameObject::Create("RoundInfo");
        counterObject->transform()->SetParent(freeRoot->transform());
        counterObject->SetActive(false);
        counter = counterObject->AddComponent<FreeRoundInfoView>();
        counter->freeSpinTimesLabel = slottest::TextLabel(counterObject, "Times");
        counter->freeSpinTotalTimesLabel = slottest::TextLabel(counterObject, "Total");
        counterObject->SetActive(true);
        // Looks the labels up on every call, so the text is the one shown at that moment.
        areas.counter = [this] {
            return counter->freeSpinTimesLabel->text() + "/" + counter->freeSpinTotalTimesLabel->text();
        };
    }

    // Shows the base spin's reply, then the intro sends the game into the Free scene.
    void EnterFreeGame(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply) {
        // The reply has to be in the spin proxy before the Free scene wakes, because its Init
        // command starts from it.
        spin->SetData(reply);
        BuildFreeScene();
        auto leave = std::make_shared<MarkCmd>();
        leave->toScene = GameScene::Free;
        auto back = std::make_shared<MarkCmd>();
        back->trace = &areas.heard;
        // Written when the base scene's Init runs, which makes "base init" the last line of a
        // finished game.
        back->name = "base init";
        baseRoot = Root("BaseGame", GameScene::Base, {Setting(GameState::Init, {back})});
        engine::GameObject* intro = Root("Intro", GameScene::Init, {Setting(GameState::Init, {leave})});
        // The roots are all switched on here; myScene on each SceneController ties it to its own
        // scene, so the game moves from Init to Free to Base by scene requests alone.
        intro->SetActive(true);
        freeRoot->SetActive(true);
        baseRoot->SetActive(true);
    }

    // The limit is in seconds of the engine's clock, not of real time, so a long game does not
    // make a long test.
    bool RunUntil(const std::function<bool()>& done, double seconds = 120) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Seconds(seconds));
    }
    // The scene alone is not enough: it can read Base before the base root has run its Init, and
    // the log would then lack its last line.
    bool BackInBase() {
        return gameState->curScene == GameScene::Base && !areas.heard.empty() && areas.heard.back() == "base init";
    }
    bool Heard(const std::string& what) const {
        return std::find(areas.heard.begin(), areas.heard.end(), what) != areas.heard.end();
    }
    // The same event as a press of the spin button, so a tap at the wrong moment may mean
    // something else to the state that hears it.
    void Tap() { areas.bus->Broadcast(UIEvent::ON_SPIN_DOWN); }

    // What the free game must show and report, from the reply's own rounds.
    static std::vector<std::string> Expected(const Korvane::Protocol::SpinResponseEntity& reply, size_t played,
                                             bool startBoard, size_t firstRound = 0) {
        // Round 4 of 10 with 5 added gives "spin 4/10", then "retrigger board 5 done, counter
        // 4/15". Rounds from index `firstRound` up to but not including `played` are listed, and
        // each one needs its roundInfo.
        std::vector<std::string> heard;
        if (startBoard) heard = {"start board done", "wait click", "click"};
        const auto& rounds = *reply.spinResult->freeGameResult->freeGameOneRoundResult;
        for (size_t i = firstRound; i < played; ++i) {
            const auto& info = *rounds[i].roundInfo;
            heard.push_back("spin " + std::to_string(info.roundNumber) + "/" + std::to_string(info.totalRound));
            if (info.addRound > 0)
                heard.push_back("retrigger board " + std::to_string(info.addRound) + " done, counter " +
                                std::to_string(info.roundNumber) + "/" +
                                std::to_string(info.totalRound + info.addRound));
        }
        // The ending is the same for a full and a resumed game: the board closes, the transition
        // covers the screen, the base scene starts.
        heard.insert(heard.end(), {"complete board done", "transition", "base init"});
        return heard;
    }

    OtherAreas areas;
    // Has to be set before EnterFreeGame, which builds the boards one way or the other.
    bool chained = false;
    std::shared_ptr<WinProxy> win;
    std::vector<engine::Ref<engine::GameObject>> roots;
    engine::Ref<engine::GameObject> freeRoot;
    engine::Ref<engine::GameObject> baseRoot;
    engine::Ref<FreeBoardView> boards;
    engine::Ref<FreeRoundInfoView> counter;
};

TEST_F(FreeGameFlowTest, AFreeGameFromABaseSpinPlaysEveryRoundThroughItsRetriggerToTheCompleteBoardAndBack) {
    const slottest::sample::Spin played = slottest::sample::Find(slottest::sample::Retriggers);
    const auto reply = Reply(played);
    // Refers into `reply`, which stays alive for the whole test.
    const auto& free = *reply->spinResult->freeGameResult;
    const size_t rounds = free.freeGameOneRoundResult->size();
    EnterFreeGame(reply);

    ASSERT_TRUE(RunUntil([&] { return gameState->curState == GameState::FeatureStart; }, 5));
    ASSERT_TRUE(Shows(boards->startGroup));
    EXPECT_FALSE(Shows(boards->waitClickGroup));
    // The first round's total is the number on the start board, before a retrigger has added to
    // it.
    EXPECT_EQ(Text(boards->startGroup), std::to_string(free.freeGameOneRoundResult->front().roundInfo->totalRound));
    EXPECT_EQ(areas.counter(), "0/" + Text(boards->startGroup)) << "the counter stands before the first round";
    EXPECT_EQ(spin->strips.size(), 5u) << "the free strips are on the reels";

    // The start board stays its three seconds, then the wait-for-click board waits for a tap.
    engine::Engine::RunFor(2.5);
    EXPECT_TRUE(Shows(boards->startGroup));
    ASSERT_TRUE(RunUntil([&] { return Shows(boards->waitClickGroup); }, 1));
    EXPECT_FALSE(Shows(boards->startGroup));
    // Far longer than a board's own time, so a start that did not need the tap would show up here.
    engine::Engine::RunFor(10);
    EXPECT_EQ(gameState->curState, GameState::FeatureStart) << "no round before the tap";
    Tap();
    EXPECT_FALSE(Shows(boards->waitClickGroup));

    // The limit grows with the game, 20 s a round: 15 rounds get 300 s. A round needs the idle
    // pause, half a second of reels and perhaps a three-second retrigger board, so a stop here
    // means a state that does not move on.
    ASSERT_TRUE(RunUntil([&] { return Shows(boards->completeGroup); }, 20.0 * static_cast<double>(rounds)));
    // The board's text and the balance were built up round by round by WinStubCmd; the reply's
    // total is a separate number that both must meet.
    EXPECT_EQ(Text(boards->completeGroup), CustomStringExtension::ToCredit(free.freeGameTotalWin));
    EXPECT_EQ(balance->Win(), free.freeGameTotalWin);
    ASSERT_TRUE(RunUntil([&] { return BackInBase(); }, 10));
    EXPECT_EQ(areas.heard, Expected(*reply, rounds, true));
    EXPECT_FALSE(Shows(boards->completeGroup)) << "the transition hides every board";
    EXPECT_EQ(recovery->recoveryInfo.recoveryScene, GameScene::Free);
    // The index counts from zero, so after the last of N rounds it is N - 1.
    EXPECT_EQ(recovery->recoveryInfo.freeResultIndex, static_cast<int32_t>(rounds) - 1);
    EXPECT_TRUE(Report().isGamePlaying);
}

TEST_F(FreeGameFlowTest, ARecoveredFreeGameResumesAtItsRestoredRoundWithoutTheStartBoard) {
    const slottest::sample::Spin played = slottest::sample::Find(slottest::sample::Retriggers);
    const auto reply = Reply(played);
    const size_t rounds = reply->spinResult->freeGameResult->freeGameOneRoundResult->size();
    // Resuming at index 3 plays round 4 first, and this makes sure at least one more round follows
    // it.
    ASSERT_GT(rounds, 4u);
    // Set before the scene is entered, because this is what makes the Free scene resume instead of
    // opening its start board.
    recovery->isRecoverySpin = true;
    recovery->recoveryInfo.recoveryScene = GameScene::Free;
    recovery->recoveryInfo.freeResultIndex = 3;
    EnterFreeGame(reply);

    ASSERT_TRUE(RunUntil([&] { return areas.heard.size() > 1; }, 5));
    EXPECT_EQ(areas.heard.front(), "resume") << "told before the round it was in replays";
    // rfind with position 0 tests for a prefix: index 3 must replay round 4, whatever total the
    // counter shows at that point.
    EXPECT_EQ(areas.heard[1].rfind("spin 4/", 0), 0u) << areas.heard[1];
    // Used up on resuming, so that the next spin is not taken for a recovery.
    EXPECT_FALSE(recovery->isRecoverySpin);
    ASSERT_TRUE(RunUntil([&] { return BackInBase(); }, 20.0 * static_cast<double>(rounds)));
    // Lists the log from index 3 on and without the start board's three lines; "resume" then takes
    // their place at the front.
    Strings expected = Expected(*reply, rounds, false, 3);
    expected.insert(expected.begin(), "resume");
    EXPECT_EQ(areas.heard, expected);
}

TEST_F(FreeGameFlowTest, TheSameCommandsDriveAFreeGameThroughChainedBoards) {
    chained = true;
    // `boards` is empty with chains, so there is no retrigger text to read; a fixed word marks the
    // place in the log.
    areas.retriggerText = [] { return std::string("chain"); };
    const auto reply = Reply(slottest::sample::Find(slottest::sample::Retriggers));
    const size_t rounds = reply->spinResult->freeGameResult->freeGameOneRoundResult->size();
    EnterFreeGame(reply);
    // The log stands in for looking at the board, which the chained scene does not offer through
    // `boards`.
    ASSERT_TRUE(RunUntil([&] { return Heard("wait click"); }, 5));
    engine::Engine::RunFor(10);
    EXPECT_EQ(gameState->curState, GameState::FeatureStart) << "the start chain waits for the tap";
    Tap();
    ASSERT_TRUE(RunUntil([&] { return BackInBase(); }, 20.0 * static_cast<double>(rounds)));
    Strings expected = Expected(*reply, rounds, true);
    // Traced: done, wait, click becomes click, wait, done, and the second swap makes it wait,
    // click, done.
    std::swap(expected[0], expected[2]);  // the chain reports the click before it is done
    std::swap(expected[0], expected[1]);
    // "retrigger board " is 16 characters long, so the text from there to the next space is the
    // number; "retrigger board 5 done" becomes "retrigger board chain done".
    for (std::string& line : expected)
        if (line.rfind("retrigger board ", 0) == 0) line.replace(16, line.find(' ', 16) - 16, "chain");
    EXPECT_EQ(areas.heard, expected);
}

// A reply whose free game holds fewer rounds than its counters promise, or none at all, or a
// round without counters, ends the free game with an error and goes back to the base scene.
class MalformedFreeGameTest : public FreeGameFlowTest,
                              public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MalformedFreeGameTest, EndsWithAClearErrorInsteadOfHanging) {
    // The first half of the parameter names the damage, the second the text that the error log
    // must contain.
    const std::string spoil = GetParam().first;
    auto reply = Reply(slottest::sample::Find(slottest::sample::Retriggers));
    auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    // The counters in the remaining rounds still promise the two that are cut off, so the game
    // runs out of rounds before its count is reached.
    if (spoil == "short") rounds.resize(rounds.size() - 2);
    if (spoil == "none") rounds.clear();
    // Hits the first round, so the game has no counter to go by from its very start.
    if (spoil == "no counter") rounds[0].roundInfo.reset();
    // The reply is damaged before this point, so the game never sees the whole one.
    EnterFreeGame(reply);
    ASSERT_TRUE(RunUntil([&] { return Heard("wait click"); }, 5));
    Tap();
    // A fixed limit, because one reckoned per round would be zero for the reply without rounds.
    ASSERT_TRUE(RunUntil([&] { return BackInBase(); }, 300)) << "the free game hangs";
    EXPECT_TRUE(log.Contains(GetParam().second, engine::LogLevel::Error));
    // Third from the end, before "transition" and "base init": even a broken game leaves through
    // the complete board, like a whole one.
    EXPECT_EQ(areas.heard.at(areas.heard.size() - 3), "complete board done");
}

INSTANTIATE_TEST_SUITE_P(Replies, MalformedFreeGameTest,
                         ::testing::Values(std::pair{"short", "free game's reply holds"},
                                           std::pair{"none", "and no round 1: the free game ends here"},
                                           std::pair{"no counter", "has no round counter"}),
                         [](const auto& info) {
                             // A test name may not hold a space, so "no counter" becomes
                             // "nocounter".
                             std::string name = info.param.first;
                             std::erase(name, ' ');
                             return name;
                         });

// The board command looks for the trigger when its state starts, and the state's commands start in
// list order: a free scene that lists it before the scatter parser never shows a retrigger board.
TEST(FreeSceneFilesTest, EveryShowScatterListFindsTheTriggerBeforeTheRetriggerBoardLooksForIt) {
    // Keeps what follows the last dot: "Korvane.Slot.FreeIdleFlowCmd" gives "FreeIdleFlowCmd".
    // With no dot, npos + 1 wraps to 0 and the whole text stays.
    const auto typeName = [](const nlohmann::json& command) {
        const std::string type = command.value("type", std::string());
        return type.substr(type.rfind('.') + 1);
    };
    // A std::function rather than a plain lambda, because it calls itself by name.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& file) {
        if (node.is_array()) {
            for (const nlohmann::json& item : node) walk(item, file);
            return;
        }
        if (!node.is_object()) return;
        if (node.value("state", std::string()) == "ShowScatter" && node.contains("commands")) {
            // Starts anew for each list: a parser in one state's list says nothing about
            // another's.
            bool parsed = false;
            for (const nlohmann::json& command : node["commands"]) {
                const std::string name = typeName(command);
                // Matches part of the name, so a game's own parser or board command counts as long
                // as its name contains the framework's.
                if (name.find("WinScatterParserCmd") != std::string::npos) parsed = true;
                // A list without a board command passes, parser or not; one with it passes only if
                // the parser came earlier.
                if (name.find("ShowScatterFlowCmd") != std::string::npos) {
                    EXPECT_TRUE(parsed) << file << ": " << name << " is listed before the scatter parser";
                }
            }
        }
        // Goes on into the children even after a match, so state lists are found at whatever depth
        // a scene nests them.
        for (const auto& [key, value] : node.items()) walk(value, file);
    };
    int32_t scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::BuildPaths::Content() / "bundles")) {
        for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
            const std::string name = file.path().filename().string();
            if (name.find("Free") == std::string::npos || !name.ends_with(".scene.json")) continue;
            std::ifstream in(file.path());
            // Parses without exceptions, so a broken file fails the check below under its own path
            // instead of ending the test with a throw.
            const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(scene.is_discarded()) << file.path();
            walk(scene, file.path().string());
            ++scenes;
        }
    }
    // Without this, a wrong folder or a changed file name pattern would let the test pass with
    // nothing checked.
    EXPECT_GT(scenes, 0);
}

}  // namespace
