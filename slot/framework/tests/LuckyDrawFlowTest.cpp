/*
 * Runs the pick scene's commands as a state machine against a server, from the spin that opens a
 * pick to the hand-over to the next scene. A tap goes through the view's mediator, the flow sends
 * the chosen operation and stores the reply in the shared spin model, and the view then reveals
 * until the test ends the reveal. The tests follow the models, the requests sent and both the
 * lobby's and the server's credit. The spin model must offer a pick before the scene starts, and a
 * tap counts only once the flow rests in Idle.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/LuckyDrawIdleCmd.h"
#include "slot/framework/flows/LuckyDrawInitFlowCmd.h"
#include "slot/framework/flows/LuckyDrawPrespinFlowCmd.h"
#include "slot/framework/flows/LuckyDrawRollCompleteCmd.h"
#include "slot/framework/flows/LuckyDrawSpinCmd.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/tests/FlowServerFixture.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/ScriptedGameServer.h"
#include "slot/framework/ui/LuckyDrawEvent.h"
#include "slot/framework/ui/LuckyDrawView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace LuckyDrawFlowFixture {

// A pick screen whose reveal the test ends.
class ChestView : public Korvane::Slot::LuckyDrawView {
public:
    ChestView() = default;
    ChestView(const ChestView&) = default;
    void SetOptionData(const engine::Any&) override {}
    // Recording the index is all that happens here, so the flow stays in Spin until the test calls
    // EndReveal.
    void DoSelected(int32_t selectedIndex) override { revealed.push_back(selectedIndex); }
    void Reset() override {}
    void EndReveal() { mediator->OnViewSelectComplete(); }

    std::vector<int32_t> revealed;
};

}  // namespace LuckyDrawFlowFixture

ENGINE_TYPE(LuckyDrawFlowFixture::ChestView, "LuckyDrawFlowFixture.ChestView") {
    type.Base<Korvane::Slot::LuckyDrawView>();
}

namespace {

using namespace Korvane::Slot;
using Json = nlohmann::ordered_json;
using LuckyDrawFlowFixture::ChestView;

// The pick scene's flow against the devserver's sample title, whose scatters open a pick of
// three free games; the pick screen stays up from one feature to the next.
class LuckyDrawFlowTest : public slottest::FlowServerFixture {
protected:
    void SetUp() override {
        FlowServerFixture::SetUp();
        luckyDraw = Shared<LuckyDrawProxy>();
        spin = Shared<SpinProxy>();
        recovery = Shared<RecoveryProxy>();
        auto init = Shared<InitProxy>();
        init->gameID = "sample25";
        init->entity.emplace();
        init->entity->executeSetting.emplace().baseGameSetting.emplace().gameHitPattern = "LeftToRight";
        pickRoot = engine::GameObject::Create("Pick");
        // The object is inactive while the component is added, so the view first becomes active in
        // a complete scene, after the models above are prepared.
        pickRoot->SetActive(false);
        view = pickRoot->AddComponent<ChestView>();
        pickRoot->SetActive(true);
    }
    void TearDown() override {
        // The view goes first, while the models it works with are still held. The fixture's own
        // references follow, so that none outlives the base fixture's teardown.
        if (pickRoot) engine::Object::DestroyImmediate(pickRoot.Get());
        luckyDraw.reset();
        spin.reset();
        recovery.reset();
        FlowServerFixture::TearDown();
    }

    // A base spin that opens the pick, as the base game leaves it in the spin model; the lobby's
    // credit is the server's after it.
    Json Trigger() {
        // Spins until a reply carries a feature waiting for the client. A reply that is not an
        // object means no such spin came, and it is handed back before any model is touched, which
        // is why callers assert is_object().
        const Json reply = SpinUntil([](const Json& r) {
            for (const Json& feature : r["spinResult"]["baseGameResult"]["specialFeatureResult"])
                if (feature.value("specialHitInfo", "") == "waitingForClient") return true;
            return false;
        });
        if (!reply.is_object()) return reply;
        stateProxy->curScene = GameScene::Base;
        spin->SetData(Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(reply.dump()));
        // Taken after the triggering spins have been paid for, so later credit checks measure the
        // pick alone.
        credit = ServerCredit();
        return reply;
    }
    void StartPickScene() {
        // Each state gets its pick command except Transition, which gets the fixture's RestCmd, so
        // a test can read nextScene there.
        StartScene(
            GameScene::LuckyDraw,
            {Step<LuckyDrawInitFlowCmd>(GameState::Init), Step<LuckyDrawIdleCmd>(GameState::Idle),
             Step<LuckyDrawPrespinFlowCmd>(GameState::Prespin), Step<LuckyDrawSpinCmd>(GameState::Spin),
             Step<LuckyDrawRollCompleteCmd>(GameState::RollComplete), Step<slottest::RestCmd>(GameState::Transition)});
    }
    void StartPick() {
        StartPickScene();
        ASSERT_TRUE(RunUntilState(GameState::Idle));
    }
    // The spin model shows a pick of two options.
    void OfferPick() {
        // Only the client's model changes: no spin is played, so the server knows of no pick, and
        // spin->entity is left as it was.
        Korvane::Protocol::SpecialFeatureResult feature;
        feature.specialHitInfo = "waitingForClient";
        feature.specialOperations = std::vector<std::optional<std::string>>{"freeGame_01", "freeGame_02"};
        spin->specialFeatureResult = {feature};
    }
    bool Tap(int32_t index) { return view->mediator->OnPlayerClickCallback(index); }
    size_t GameRequests() const {
        // Counts the logged request lines that name the game's message call. Trigger spins are
        // counted too, so tests compare against a number taken just before the step they check.
        const auto requests = server->Requests();
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(), [](const std::string& line) {
            return line.find("ServerService/postMessage") != std::string::npos;
        }));
    }
    // Picks `index`, plays the reveal and leaves for the free game.
    void PlayPick(int32_t index) {
        ASSERT_TRUE(Tap(index));
        ASSERT_TRUE(RunUntilState(GameState::Spin));
        // The reveal can end only after the flow has reached Spin, where the view was told to
        // start it; the flow then moves on to Transition.
        view->EndReveal();
        ASSERT_TRUE(RunUntilState(GameState::Transition));
    }

    std::shared_ptr<LuckyDrawProxy> luckyDraw;
    std::shared_ptr<SpinProxy> spin;
    std::shared_ptr<RecoveryProxy> recovery;
    engine::Ref<engine::GameObject> pickRoot;
    engine::Ref<ChestView> view;
};

TEST_F(LuckyDrawFlowTest, APickStartsTheFreeGameTheServerAnswersOnTheTriggeringRoundsScreen) {
    StartDevServer(5);
    const Json trigger = Trigger();
    ASSERT_TRUE(trigger.is_object());
    // Copied before the pick, because the reply to the pick goes into the same spin model and the
    // comparison below needs the earlier screen.
    const auto triggerScreen = spin->entity->spinResult->baseGameResult->screenSymbol;
    const int64_t before = credit;
    StartPick();
    EXPECT_TRUE(view->isInteractable());

    ASSERT_TRUE(Tap(1));
    ASSERT_TRUE(RunUntilState(GameState::Spin));
    EXPECT_EQ(view->revealed, (std::vector<int32_t>{1}));
    // The tapped index is also the index into the sample math's choices, so option 1 fixes the
    // expected operation, table and minimum number of rounds.
    const slotmath::FreeGameChoice& choice = slottest::sample::Game().Math().choices[1];
    EXPECT_EQ(luckyDraw->operation, choice.operation);
    const Korvane::Protocol::FreeGameResult* free = spin->FreeResult();
    ASSERT_NE(free, nullptr) << "the reply's free game is in the spin model";
    ASSERT_TRUE(free->freeGameOneRoundResult && !free->freeGameOneRoundResult->empty());
    EXPECT_GE(free->totalRound, choice.rounds);
    EXPECT_EQ(free->freeGameOneRoundResult->front().usedTableIndex, choice.table)
        << "the free game of the option picked";
    EXPECT_EQ(spin->entity->spinResult->baseGameResult->screenSymbol, triggerScreen)
        << "the triggering round's screen stays";
    EXPECT_EQ(recovery->recoveryInfo.recoveryScene, GameScene::LuckyDraw);
    EXPECT_EQ(recovery->recoveryInfo.freeResultIndex, 1);
    EXPECT_EQ(recovery->recoveryInfo.recoverySpinIndex, 0);
    EXPECT_EQ(credit, before) << "a pick costs nothing and is no spin of the lobby's";
    // The two balances part here by the free game's win. With 1000 before the pick and a win of
    // 40, the server holds 1040 while the lobby's credit still reads 1000.
    EXPECT_EQ(ServerCredit(), before + free->freeGameTotalWin) << "the server credits the free game it answered";

    view->EndReveal();
    ASSERT_TRUE(RunUntilState(GameState::Transition));
    EXPECT_EQ(stateProxy->curScene, GameScene::LuckyDraw);
    EXPECT_EQ(stateProxy->nextScene, GameScene::Free);
}

TEST_F(LuckyDrawFlowTest, APickOfAnEarlierFeatureIsNeverSentForTheNextOne) {
    StartDevServer(5);
    ASSERT_TRUE(Trigger().is_object());
    StartPick();
    PlayPick(0);
    // The operation is still held when the first feature has ended. It has to be cleared before
    // the next pick, and the empty pick in the log message below shows that it was.
    EXPECT_EQ(luckyDraw->operation, "freeGame_01");

    // The next feature, with the pick screen still up: a result request without a pick of its
    // own (a game's control may raise one) must not send the earlier feature's operation, which
    // the server would take as this feature's choice.
    ASSERT_TRUE(Trigger().is_object());
    StartPick();
    // Counted after the second trigger, whose own spins also send requests; otherwise they would
    // hide whether the pick sent one.
    const size_t requests = GameRequests();
    // Broadcast straight on the bus, past the mediator, so no tap has chosen an operation for this
    // feature.
    Shared<IListener>()->Broadcast(LuckyDrawEvent::REQUEST_LUCKY_DRAW_RESULT);
    // A few frames let the flow enter the spin step, reject the request and return, so the
    // unchanged count is not just a matter of looking too early.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(GameRequests(), requests) << "nothing was sent";
    EXPECT_TRUE(log.Contains("the pick \"\" is none of the operations this feature offers", engine::LogLevel::Error));
    EXPECT_EQ(stateProxy->curState, GameState::Idle) << "back to the pick";
    EXPECT_TRUE(view->isInteractable());

    // The player's own pick of this feature goes, the option picked last time included.
    PlayPick(0);
    EXPECT_EQ(GameRequests(), requests + 1);
    EXPECT_EQ(stateProxy->nextScene, GameScene::Free);
    // Trigger() set credit to the server's balance again, so only the second feature's win is in
    // the difference.
    EXPECT_EQ(ServerCredit(), credit + spin->FreeResult()->freeGameTotalWin);
}

TEST_F(LuckyDrawFlowTest, APickTheServerRefusesGoesBackToThePickWithTheCreditAsItWas) {
    StartDevServer(5);
    // The game shows a pick the server does not hold open: the pick is refused (1002).
    OfferPick();
    credit = ServerCredit();
    const int64_t before = credit;
    StartPick();
    ASSERT_TRUE(Tap(1));
    // The flow was in Idle before the tap, so waiting for Idle alone could succeed before the
    // refusal arrives. The lobby's error is awaited first, with a limit of 300 frames.
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return !lobbyErrors.empty(); }, engine::RunLimit::Frames(300)));
    ASSERT_TRUE(RunUntilState(GameState::Idle));
    EXPECT_EQ(lobbyErrors, (std::vector<int32_t>{1002}));
    EXPECT_TRUE(log.Contains("the pick was refused (1002", engine::LogLevel::Error));
    // The refused operation must not stay behind, or a later request without a tap could send it
    // again.
    EXPECT_TRUE(luckyDraw->operation.empty());
    EXPECT_TRUE(view->isInteractable()) << "the player may pick again";
    EXPECT_EQ(credit, before);
    EXPECT_EQ(ServerCredit(), before);
}

TEST_F(LuckyDrawFlowTest, AReplayedPickRestoresTheRecordedFreeGameWithoutARequest) {
    StartDevServer(5);
    // The recorded pick played the free game of table 7: option 7 mod 5.
    Korvane::Protocol::GameRecoveryData recorded;
    auto& result = recorded.spinResponse.emplace().spinResult.emplace();
    // One recorded round is enough: the option is worked out from the table of the first round.
    result.freeGameResult.emplace().freeGameOneRoundResult.emplace(1).front().usedTableIndex = 7;
    result.freeGameResult->totalRound = 1;
    Shared<InitProxy>()->entity->recoveryDatas = std::vector<Korvane::Protocol::GameRecoveryData>{recorded};
    // Both flags and the recorded data are set before the scene starts, because the flow then goes
    // through to Spin without stopping for a tap.
    recovery->isReplay = true;
    recovery->isRecoverySpin = true;
    const size_t requests = GameRequests();
    StartPickScene();
    ASSERT_TRUE(RunUntilState(GameState::Spin));
    // The record holds a table and no option index. Table 7 gives 7 mod 5 = 2, so the third option
    // is selected and revealed.
    EXPECT_EQ(luckyDraw->playerSelectIndex, 2);
    EXPECT_EQ(view->revealed, (std::vector<int32_t>{2}));
    // The flag serves one spin and is used up by this pick.
    EXPECT_FALSE(recovery->isRecoverySpin);
    EXPECT_EQ(GameRequests(), requests) << "a replayed pick is never sent";
    view->EndReveal();
    ASSERT_TRUE(RunUntilState(GameState::Transition));
    EXPECT_EQ(stateProxy->nextScene, GameScene::Free);
}

TEST_F(LuckyDrawFlowTest, APickReplyThatCannotBeReadEndsTheFeatureWithAnError) {
    slottest::ScriptedGameServer game;
    OpenGame(game.Address());
    OfferPick();
    // An arbitrary balance that is not the server's, there to show that the failed pick leaves it
    // alone.
    credit = 500;
    StartPick();
    // The answer is scripted before the tap, since the tap is what leads to the request.
    game.Answer(NetworkProxy::SPIN_RESPONSE, "<html>gateway</html>");
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(RunUntilState(GameState::Transition));
    // Unlike a refused pick, which returns to Idle for another try, an unreadable reply leaves for
    // the base game.
    EXPECT_EQ(stateProxy->nextScene, GameScene::Base);
    EXPECT_TRUE(log.Contains("the pick's reply is unreadable", engine::LogLevel::Error));
    EXPECT_EQ(credit, 500);
    EXPECT_TRUE(view->revealed.empty()) << "nothing to reveal";
    // Exactly one post: the pick is not sent a second time after the bad reply.
    EXPECT_EQ(game.Posts(), 1);
}

}  // namespace
