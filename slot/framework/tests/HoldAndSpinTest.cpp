/*
 * Plays the hold-and-spin feature from real replies of a local devserver and compares what is
 * locked, spun, counted and paid with the record inside the reply. FeatureReply searches for a
 * suitable spin, Entity turns it into the protocol object, and SetData on the spin proxy sets the
 * state machine going. SceneStandIn listens on the bus in place of reels, player and animations,
 * answers what the flow waits for and notes what it heard. BaseStates leads from the reply to the
 * change into the Link scene, and LinkStates plays the rounds until the scene hands back. The
 * tests cover a base-game trigger, a free-game trigger, recovery, and broken records.
 */
#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/flows/FreeIdleFlowCmd.h"
#include "slot/framework/link/BaseCheckTriggerLinkCmd.h"
#include "slot/framework/link/BaseLinkExtendDataCmd.h"
#include "slot/framework/link/FreeBoardView_Link.h"
#include "slot/framework/link/LinkAfterShowWinFlowCmd.h"
#include "slot/framework/link/LinkCheckLockSymbolCmd.h"
#include "slot/framework/link/LinkCollectPointCmd.h"
#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/framework/link/LinkCompleteFlowCmd.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkExtendDataParserCmd.h"
#include "slot/framework/link/LinkFeatureStartCmd.h"
#include "slot/framework/link/LinkInitFlowCmd.h"
#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/framework/link/LinkPrespinFlowCmd.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/link/LinkRespinTimesView.h"
#include "slot/framework/link/LinkShowAllWinCmd.h"
#include "slot/framework/link/LinkShowWinCmd.h"
#include "slot/framework/link/LinkSpinFlowCmd.h"
#include "slot/framework/link/WinBalanceCmd_Link.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/state/SimpleStateTransitionCmd.h"
#include "slot/framework/tests/FlowServerFixture.h"
#include "slot/framework/tests/LinkViewsBuilder.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/TextBoardLabel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace HoldAndSpinFixture {

using namespace Korvane::Slot;

// What the scene data of a game on the feature would answer, and the player: the cells stop one
// by one 0.3 s after a spin request; the player taps the wait board half a second after it shows;
// the counter's exit animation reports half a second on. It notes what the player would see.
struct SceneStandIn {
    // The bus and the proxies must be set before this object is added as a listener, because its
    // handlers use them without a check.
    std::shared_ptr<IListener> bus;
    std::shared_ptr<ReelProxy> reelProxy;
    std::shared_ptr<LinkProxy> linkProxy;
    // Can be empty by the time a delayed report is due, so the report checks it first.
    engine::Ref<LinkRespinTimesView> counter;
    // Messages in order of arrival; the tests compare the start and the end of this list.
    std::vector<std::string> heard;
    std::vector<int32_t> counterShown;
    std::vector<int32_t> poolsPaid;
    int spins = 0;
    int collectEffects = 0;

    // Lays out 5 reels of 3 rows, 2 units apart, so reel 4 row 2 lies at (8, -4). The message that
    // the symbols are set up goes out after all positions are written.
    void OnGetAllSymbolPos() {
        reelProxy->allSymbols.assign(5, std::vector<SymbolViewInfo>(3));
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 0; row < 3; ++row)
                reelProxy->allSymbols[static_cast<size_t>(reel)][static_cast<size_t>(row)].position = {2.0f * reel,
                                                                                                       -2.0f * row};
        bus->Broadcast(ReelProxyEvent::ON_SYMBOL_SETUP);
    }
    // Counts the request, then lets each of the 15 cells stop as a reel of its own. The index is
    // written before each stop message because the message itself does not say which cell stopped;
    // the message for all reels comes last.
    void OnRequestSpin() {
        ++spins;
        bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
        engine::Tweens::DelayedCall(
            0.3f,
            [this] {
                for (int32_t cell = 0; cell < 15; ++cell) {
                    reelProxy->reelRollingInfo.curReelIndex = cell;
                    bus->Broadcast(ReelEvent::ON_SINGLE_REEL_STOP);
                }
                bus->Broadcast(ReelEvent::ON_ALL_REEL_STOP);
            },
            false);
    }
    void OnSwitchSymbolDone() { heard.push_back("symbols switched"); }
    // Stands in for the player: the tap arrives as a spin-button press half a second later, so the
    // flow gets past the board without help from the test.
    void OnWaitClick() {
        heard.push_back("wait for a tap");
        engine::Tweens::DelayedCall(
            0.5f, [this] { bus->Broadcast(UIEvent::ON_SPIN_DOWN); }, false);
    }
    // Reads the counter at the moment of the message, which gives one entry per switch to compare
    // with the record's list.
    void OnSwitchSpinTime() { counterShown.push_back(linkProxy->respinChanceForUI); }
    // Reports the end of the counter's exit half a second later, as the animation would, so the
    // feature can go on to its collect.
    void OnHideSpinTimePanel() {
        heard.push_back("counter hidden");
        engine::Tweens::DelayedCall(
            0.5f,
            [this] {
                if (counter) counter->OnShowCollectBoardComplete();
            },
            false);
    }
    void OnCompleteBoardComplete() { heard.push_back("complete board done"); }
    void OnCollectEffect() { ++collectEffects; }
    // Notes which jackpot is being paid while the message is out; the proxy holds just the current
    // one, so a later look would miss the earlier ones.
    void OnUpdatePool() { poolsPaid.push_back(linkProxy->currentTakeWinType); }
};

}  // namespace HoldAndSpinFixture

// Connects the handlers to their messages. AddListener gets only the object, so a handler missing
// from this table would not be called, and a flow that waits for its answer would stand still.
ENGINE_TYPE(HoldAndSpinFixture::SceneStandIn, "HoldAndSpinFixture.SceneStandIn") {
    using HoldAndSpinFixture::SceneStandIn;
    using Korvane::Slot::LinkEvent;
    using L = MessageListenerAttribute;
    type.Method("OnGetAllSymbolPos", &SceneStandIn::OnGetAllSymbolPos,
                {L(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS)})
        .Method("OnRequestSpin", &SceneStandIn::OnRequestSpin, {L(Korvane::Slot::ReelEvent::REQUEST_SPIN)})
        .Method("OnSwitchSymbolDone", &SceneStandIn::OnSwitchSymbolDone, {L(LinkEvent::ON_SWITCH_SYMBOL_DONE)})
        .Method("OnSwitchSpinTime", &SceneStandIn::OnSwitchSpinTime, {L(LinkEvent::REQUEST_SWITCH_SPIN_TIME)})
        .Method("OnHideSpinTimePanel", &SceneStandIn::OnHideSpinTimePanel, {L(LinkEvent::REQUEST_HIDE_SPIN_TIME_PANEL)})
        .Method("OnWaitClick", &SceneStandIn::OnWaitClick, {L(Korvane::Slot::FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnCompleteBoardComplete", &SceneStandIn::OnCompleteBoardComplete,
                {L(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)})
        .Method("OnCollectEffect", &SceneStandIn::OnCollectEffect, {L(LinkEvent::REQUEST_SHOW_LINK_COLLECT_EFFECT)})
        .Method("OnUpdatePool", &SceneStandIn::OnUpdatePool, {L(LinkEvent::REQUEST_UPDATE_JP_POOL)});
}

namespace {

using namespace Korvane::Slot;
using Json = nlohmann::ordered_json;
using HoldAndSpinFixture::SceneStandIn;

constexpr int32_t kTotalBet = 25;

// The feature's sample title on the real devserver (seeded), its lock grid, collect and counter
// over the reels' stand-in, and the base and Link scenes' state lists.
class HoldAndSpinTest : public slottest::FlowServerFixture {
protected:
    void SetUp() override {
        FlowServerFixture::SetUp();
        // The fixed seed makes the search in FeatureReply meet the same spins on every run.
        StartDevServer(5);
        link = Shared<LinkProxy>();
        spin = Shared<SpinProxy>();
        balance = Shared<BalanceProxy>();
        recovery = Shared<RecoveryProxy>();
        // 25 lines at a bet of 1 match the betLine and lineBet that FeatureReply sends, so client
        // and server reckon with the same total bet.
        balance->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, std::nullopt}});
        balance->SetBetOptions({{1, 1}}, 1);
        Shared<InitProxy>()->gameID = "samplelink";
        standIn.bus = Shared<IListener>();
        standIn.reelProxy = Shared<ReelProxy>();
        standIn.linkProxy = link;
        standIn.bus->AddListener(&standIn);
        BuildViews();
    }
    void TearDown() override {
        if (standIn.bus) standIn.bus->RemoveListener(&standIn);
        if (views) engine::Object::DestroyImmediate(views.Get());
        FlowServerFixture::TearDown();
    }

    // Builds the views the feature needs under one root. Hosts whose views need fields filled stay
    // inactive until that is done.
    void BuildViews() {
        views = engine::GameObject::Create("LinkViews");
        auto settings = std::make_shared<SymbolSettingCollection>();
        // Sized before the entries are indexed; the symbols 2 and 3 are the ones marked as able to
        // lock.
        settings->symbolSettings.resize(12);
        settings->symbolSettings[2].isLinkSymbol = true;
        settings->symbolSettings[3].isLinkSymbol = true;

        collect = LinkViewsFixture::BuildCollectView(views);
        // The template that the lock grid takes as the prefab for its cells.
        LinkLockSymbolView* cell = LinkViewsFixture::BuildLockCellTemplate();
        engine::GameObject* lockHost = engine::GameObject::Create("Locks");
        lockHost->SetActive(false);
        lockHost->transform()->SetParent(views->transform(), false);
        locks = lockHost->AddComponent<LinkLockSymbolControlView>();
        locks->symbolPrefab = cell;
        locks->baseSymbolSetting = settings;
        locks->linkSymbolSetting = settings;
        locks->linkCollectPointView = collect;
        lockHost->SetActive(true);

        engine::GameObject* counterHost = engine::GameObject::Create("Counter");
        counterHost->transform()->SetParent(views->transform(), false);
        standIn.counter = counterHost->AddComponent<LinkRespinTimesView>();

        engine::GameObject* boardHost = engine::GameObject::Create("Boards");
        boardHost->SetActive(false);
        boardHost->transform()->SetParent(views->transform(), false);
        boards = boardHost->AddComponent<FreeBoardView_Link>();
        // Makes a board with its own text label, so a test can read the amount the board shows.
        const auto group = [&](const char* name) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(boardHost->transform(), false);
            auto* board = object->AddComponent<FreeBoardGroup>();
            auto* text = object->AddComponent<TextBoardLabel>();
            text->tmpLabel = object->AddComponent<engine::TextMesh>();
            board->lable = text;
            return board;
        };
        boards->waitClickGroup = group("WaitClick");
        boards->completeGroup = group("Complete");
        boardHost->SetActive(true);
        // Called directly, once all views exist, so the cells have positions before the first
        // feature starts.
        standIn.OnGetAllSymbolPos();
    }

    // A reply of the sample title whose feature has a jackpot cell and a round that sets the
    // counter back to three after one without a lock.
    Json FeatureReply() {
        // Up to 20000 spins are tried. If none fits, or a request gets no answer, the result is a
        // null value, so callers check is_object before they use it.
        for (int i = 0; i < 20000; ++i) {
            Json spinRequest = {{"betLine", 25},           {"lineBet", 1},
                                {"playerBet", 0},          {"waysBet", 0},
                                {"wayGameBetColumn", 0},   {"operation", "baseGame"},
                                {"extraBetType", nullptr}, {"denom", 1}};
            Json entity = {{"spinRequest", spinRequest},
                           {"machineType", "samplelink"},
                           {"useItemId", 0},
                           {"guideStateID", 0},
                           {"machineId", nullptr},
                           {"requestSN", "link-" + std::to_string(i)}};
            // The entity travels as JSON text inside JSON: it is dumped on its own before the
            // outer body is, and the reply is likewise parsed twice.
            httplib::Client client("127.0.0.1", player.port);
            const auto reply =
                client.Post("/game/ServerService/postMessage", {{"Authorization", player.token}},
                            Json{{"code", "slot.spin"}, {"entity", entity.dump()}}.dump(), "application/json");
            if (!reply) return nullptr;
            Json spun = Json::parse(Json::parse(reply->body).value("entity", "{}"));
            const Json& record = spun["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"];
            // Zero rounds means that this spin did not trigger the feature.
            if (record["totalRespinRound"].get<int32_t>() == 0) continue;
            // Looks for a rise back to 3 from a lower count. Counters 3, 2, 3 qualify at the last
            // entry; 3, 3, 2, 1 do not, since the second 3 follows a 3.
            const auto counters = record["respinRound"].get<std::vector<int32_t>>();
            bool backToThree = false;
            for (size_t r = 1; r < counters.size(); ++r) backToThree |= counters[r - 1] < 3 && counters[r] == 3;
            // In the lock screen a code above 10000 is a jackpot cell and -1 is a cell without a
            // lock; the last round's screen has all the locks.
            bool jackpot = false;
            for (const auto& reel : record["lockScreen"].back())
                for (const auto& code : reel) jackpot |= code.get<int32_t>() > 10000;
            if (backToThree && jackpot) return spun;
        }
        return nullptr;
    }
    // Goes through text, so a reply edited by a test is read by the same protocol reader as one
    // from the server.
    std::shared_ptr<Korvane::Protocol::SpinResponseEntity> Entity(const Json& reply) {
        return std::make_shared<Korvane::Protocol::SpinResponseEntity>(
            Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(reply.dump()));
    }

    // Builds a state whose first command is the named type, followed by the given ones in order. A
    // command that reads data thus stands before the one that moves on.
    template <class Command>
    static StateSetting Steps(GameState state, std::vector<std::shared_ptr<Korvane::ICommand>> commands = {}) {
        StateSetting setting;
        setting.state = state;
        setting.commands = {std::make_shared<Command>()};
        for (auto& more : commands) setting.commands.push_back(std::move(more));
        return setting;
    }
    // A command that does nothing but name the next state.
    static std::shared_ptr<Korvane::ICommand> MoveOn(GameState next) {
        auto command = std::make_shared<SimpleStateTransitionCmd>();
        command->nextState = next;
        return command;
    }
    // A state without work of its own, for the parts of the scene that the feature does not touch.
    static StateSetting Pass(GameState state, GameState next) {
        StateSetting setting;
        setting.state = state;
        setting.commands = {MoveOn(next)};
        return setting;
    }
    // The base scene as far as the feature takes part in it: the reply arrives in Spin.
    std::vector<StateSetting> BaseStates(GameState afterInit) {
        // The argument picks the entry: Spin for a new reply, AfterScatter for the way back from
        // the feature. AfterShowWin has no move of its own, because its command decides between
        // the change to the Link scene and Idle.
        return {Pass(GameState::Init, afterInit),
                Steps<BaseLinkExtendDataCmd>(GameState::Spin, {MoveOn(GameState::ShowScatter)}),
                Pass(GameState::ShowScatter, GameState::AfterScatter),
                Steps<WinBalanceCmd_Link>(GameState::AfterScatter, {MoveOn(GameState::AfterShowWin)}),
                Steps<BaseCheckTriggerLinkCmd>(GameState::AfterShowWin)};
    }
    std::vector<StateSetting> LinkStates() {
        auto spinCmd = std::make_shared<LinkSpinFlowCmd>();
        spinCmd->autoSpinDataSetup = true;
        StateSetting spinning;
        spinning.state = GameState::Spin;
        spinning.commands = {spinCmd};
        // One round runs from Prespin, where the record is parsed before the prespin command uses
        // it, through Spin and RollComplete to the win states. FeatureComplete collects the cells
        // first and completes the feature after that.
        return {Steps<LinkInitFlowCmd>(GameState::Init),
                Steps<LinkFeatureStartCmd>(GameState::FeatureStart),
                Steps<FreeIdleFlowCmd>(GameState::Idle),
                Steps<LinkExtendDataParserCmd>(GameState::Prespin, {std::make_shared<LinkPrespinFlowCmd>()}),
                spinning,
                Steps<LinkCheckLockSymbolCmd>(GameState::RollComplete, {MoveOn(GameState::ShowAllWin)}),
                Steps<LinkShowAllWinCmd>(GameState::ShowAllWin),
                Steps<LinkShowWinCmd>(GameState::ShowWin),
                Steps<LinkAfterShowWinFlowCmd>(GameState::AfterShowWin),
                Steps<LinkCollectPointCmd>(GameState::FeatureComplete, {std::make_shared<LinkCompleteFlowCmd>()})};
    }
    // A scene starts as a scene change leaves the machine: in no state.
    void Begin(GameScene gameScene, std::vector<StateSetting> settings) {
        stateProxy->curState = GameState::None;
        StartScene(gameScene, std::move(settings));
    }
    // The Link scene played from its Init until it hands back to the scene it came from.
    void PlayLinkScene() {
        // Ends when the scene is no longer Link, with a limit of 600 s so a stuck flow fails
        // instead of running on. A failed assertion leaves just this helper; the checks of the
        // calling test still run.
        Begin(GameScene::Link, LinkStates());
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return stateProxy->curScene != GameScene::Link; },
                                             engine::RunLimit::Seconds(600)))
            << "the feature never ended; state " << GameStateName(stateProxy->curState);
    }
    // The number of locked cells in the grid, over all reels.
    int32_t Locked() const {
        int32_t count = 0;
        for (const auto& reel : locks->symbolHasLocked())
            count += static_cast<int32_t>(std::count(reel.begin(), reel.end(), true));
        return count;
    }

    // Registered on the bus by its address, so it has to stay a member and must not be copied or
    // moved while it listens.
    SceneStandIn standIn;
    engine::Ref<engine::GameObject> views;
    engine::Ref<LinkLockSymbolControlView> locks;
    engine::Ref<LinkCollectPointView> collect;
    engine::Ref<FreeBoardView_Link> boards;
    std::shared_ptr<LinkProxy> link;
    std::shared_ptr<SpinProxy> spin;
    std::shared_ptr<BalanceProxy> balance;
    std::shared_ptr<RecoveryProxy> recovery;
};

// Follows one reply from the base spin through the feature and back. The whole win is the line win
// plus the feature's win, and each part must show at its own time.
TEST_F(HoldAndSpinTest, AFeatureIsReplayedFromItsSpinReplyAndItsCollectPaysWhatTheReplySays) {
    const Json reply = FeatureReply();
    ASSERT_TRUE(reply.is_object()) << "no feature with a jackpot and a counter back to three";
    const Json& record = reply["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"];
    const int64_t totalWin = reply["spinResult"]["playerTotalWin"];
    const int64_t lineWin = reply["spinResult"]["baseGameResult"]["lineGameResult"]["playerWin"];
    const int32_t rounds = record["totalRespinRound"];

    // The base spin: its line win shows first, its value symbols lock, the scene changes.
    Begin(GameScene::Base, BaseStates(GameState::Spin));
    // The reply may be set only once the machine stands in Spin, the state that picks it up.
    ASSERT_TRUE(RunUntilState(GameState::Spin));
    // The scene the feature returns to; PlayLinkScene relies on it to end in the base game.
    stateProxy->preScene = GameScene::Base;
    spin->SetData(Entity(reply));
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return stateProxy->curScene == GameScene::Link; },
                                         engine::RunLimit::Frames(60)));
    EXPECT_EQ(balance->Win(), lineWin) << "the feature's win is shown after the feature";
    // Cells with -1 hold no value symbol, so everything else on the trigger's screen is expected
    // to lock.
    int32_t values = 0;
    for (const auto& reel : record["initLockScreen"])
        for (const auto& code : reel) values += code.get<int32_t>() != -1;
    EXPECT_EQ(Locked(), values) << "every value symbol of the trigger locks";

    PlayLinkScene();
    EXPECT_EQ(stateProxy->curScene, GameScene::Base);
    EXPECT_EQ(standIn.spins, rounds) << "one spin of the cells per round of the record, no request";
    EXPECT_EQ(standIn.counterShown, record["respinRound"].get<std::vector<int32_t>>())
        << "3 after every new lock, one less without";
    EXPECT_TRUE(link->isLinkComplete);

    // Every locked cell of the last round is paid: its multiple of the total bet or its jackpot.
    const Json& last = record["lockScreen"].back();
    // Walks the last screen reel by reel, and row by row within a reel. The jackpots are gathered
    // in that order, which is also the order in which the collect must pay them.
    int32_t lockedCells = 0;
    std::vector<int32_t> jackpots;
    for (const auto& reel : last)
        for (const auto& code : reel) {
            lockedCells += code.get<int32_t>() != -1;
            if (code.get<int32_t>() > 10000) jackpots.push_back(code);
        }
    EXPECT_EQ(Locked(), lockedCells);
    EXPECT_EQ(standIn.collectEffects, lockedCells);
    EXPECT_EQ(standIn.poolsPaid, jackpots) << "each jackpot cell restarts its pool as it is collected";
    EXPECT_EQ(collect->currentPoint(), record["extendPlayerWin"].get<int64_t>());
    // With a whole win of 500 and a line win of 50, for example, the collect has to end at 450,
    // and the record's own figure must agree.
    EXPECT_EQ(collect->currentPoint(), totalWin - lineWin) << "the collect adds up to the reply's feature win";
    EXPECT_EQ(collect->TMP_totalPoint->text(), CustomStringExtension::ToCredit(totalWin - lineWin));
    EXPECT_EQ(boards->completeGroup->lable->text(), CustomStringExtension::ToCredit(totalWin - lineWin))
        << "the completion board";
    // Compares the first three messages at most; the shorter length guards the copy when fewer
    // arrived, and the comparison then fails with a readable list.
    const std::vector<std::string> seen(standIn.heard.begin(),
                                        standIn.heard.begin() + std::min<size_t>(standIn.heard.size(), 3));
    EXPECT_EQ(seen, (std::vector<std::string>{"symbols switched", "wait for a tap", "counter hidden"}));
    EXPECT_EQ(standIn.heard.back(), "complete board done");
    for (const auto& reel : link->refreshScreenSymbol)
        EXPECT_EQ(std::count(reel.begin(), reel.end(), -1), 0) << "the final screen shows a symbol on every cell";

    // Back in the base scene the win shown and taken is the spin's whole win.
    Begin(GameScene::Base, BaseStates(GameState::AfterScatter));
    // This run starts behind the Spin state, so the reply is not read again. The same command that
    // showed the line win alone before the feature now shows everything, because the feature is
    // marked complete.
    ASSERT_TRUE(RunUntilState(GameState::Idle, 60));
    EXPECT_EQ(balance->Win(), totalWin);
    EXPECT_EQ(spin->entity->spinResult->playerTotalWin, totalWin);
}

// Turns a base-game feature into a free round. The running win is known in advance, so a win that
// is left out or added twice shows in the sums.
TEST_F(HoldAndSpinTest, AFreeSpinThatTriggersTheFeatureReturnsToTheFreeGameWithTheRunningWinAndTheFeature) {
    const Json base = FeatureReply();
    ASSERT_TRUE(base.is_object());
    // The same spin as the free game's only round, after 100 won in the rounds before it.
    constexpr int64_t kBefore = 100;
    const int64_t roundWin = base["spinResult"]["playerTotalWin"];
    const int64_t lineWin = base["spinResult"]["baseGameResult"]["lineGameResult"]["playerWin"];
    Json round = base["spinResult"]["baseGameResult"];
    // A free round keeps its record under another key, so the record is moved there and the
    // base-game key is removed from the round.
    round["extendInfoForFreeGameResult"] = round["extendInfoForbaseGameResult"];
    round.erase("extendInfoForbaseGameResult");
    round["playerWin"] = roundWin;
    // The running win before and after this round. With 100 before and a round win of 500, the
    // second figure is 600.
    round["displayLogicInfo"] = {{"beforeAccumulateWinWithoutBaseGameWin", kBefore},
                                 {"afterAccumulateWinWithoutBaseGameWin", kBefore + roundWin}};
    // The base-game result stays in the reply with the same record, so the scene decides which of
    // the two results is used.
    Json reply = base;
    reply["spinResult"]["freeGameResult"] = {
        {"freeGameTotalWin", kBefore + roundWin}, {"totalRound", 1}, {"freeGameOneRoundResult", Json::array({round})}};
    const Json& record = round["extendInfoForFreeGameResult"];

    // The free scene uses the base scene's state list, since the feature takes part in both in the
    // same way.
    Begin(GameScene::Free, BaseStates(GameState::Spin));
    ASSERT_TRUE(RunUntilState(GameState::Spin));
    stateProxy->preScene = GameScene::Free;
    spin->SetData(Entity(reply));
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return stateProxy->curScene == GameScene::Link; },
                                         engine::RunLimit::Frames(60)))
        << "the free round's record starts the feature";
    // With 100 before, a line win of 50 and a round win of 500, the balance shows 150 while the
    // proxy already holds the final 600.
    EXPECT_EQ(balance->Win(), kBefore + lineWin) << "the running win with the round's line win, the feature after it";
    EXPECT_EQ(link->linkAndCurrentFreeWin, kBefore + roundWin);

    PlayLinkScene();
    EXPECT_EQ(stateProxy->curScene, GameScene::Free) << "back to the free game it came from";
    EXPECT_EQ(standIn.spins, record["totalRespinRound"].get<int32_t>());
    EXPECT_EQ(collect->currentPoint(), record["extendPlayerWin"].get<int64_t>());
    EXPECT_EQ(collect->currentPoint(), roundWin - lineWin);

    // The free scene resumes: its win is the running total with the feature.
    Begin(GameScene::Free, {Pass(GameState::Init, GameState::AfterScatter),
                            Steps<WinBalanceCmd_Link>(GameState::AfterScatter, {MoveOn(GameState::Idle)})});
    ASSERT_TRUE(RunUntilState(GameState::Idle, 60));
    // The feature's share is now included: 600 in the example, where 150 was shown before the
    // feature.
    EXPECT_EQ(balance->Win(), kBefore + roundWin);
}

// Enters the Link scene directly from a recorded reply, as recovery does, without playing the base
// scene's states first.
TEST_F(HoldAndSpinTest, AnInterruptedFeatureIsRecoveredFromItsRecordedReplyWithoutATap) {
    const Json reply = FeatureReply();
    ASSERT_TRUE(reply.is_object());
    const Json& record = reply["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"];
    stateProxy->curScene = GameScene::Base;
    spin->SetData(Entity(reply));
    // The base scene's command would normally read the record; here it is done by hand. The result
    // is used without a check because FeatureReply only returns a reply with a playable feature.
    link->SetExtendData(*LinkRespinGameResult::Read(spin->extendInfo));
    // The recorded spin of a base-game feature: free round -1, as the recovery record keeps it.
    recovery->isRecoverySpin = true;
    recovery->recoveryInfo.freeResultIndex = -1;
    // Needed here as well, since no base scene ran that could tell the feature where to return.
    stateProxy->preScene = GameScene::Base;

    PlayLinkScene();
    // The board would note this message before its tap, so a count of zero means the rounds
    // started on their own.
    EXPECT_EQ(std::count(standIn.heard.begin(), standIn.heard.end(), "symbols switched"), 0) << "no start board to tap";
    // Cleared by the end of the feature, so the next spin is not taken for a recovered one.
    EXPECT_FALSE(recovery->isRecoverySpin);
    EXPECT_EQ(spin->freeResultIndex(), -1) << "a base-game feature stays at free round -1";
    EXPECT_EQ(recovery->recoveryInfo.recoveryScene, GameScene::Link);
    EXPECT_EQ(standIn.spins, record["totalRespinRound"].get<int32_t>());
    EXPECT_EQ(collect->currentPoint(), record["extendPlayerWin"].get<int64_t>());
}

// Breaks one part of a good record at a time. The spin must still finish and pay, and the feature
// must not start.
TEST_F(HoldAndSpinTest, AMalformedOrMissingRecordIsReportedAndTheSpinEndsWithItsOwnWin) {
    const Json reply = FeatureReply();
    ASSERT_TRUE(reply.is_object());
    // Edits a copy, so each case differs from the good reply in one place.
    const auto with = [&](const std::function<void(Json&)>& edit) {
        Json broken = reply;
        edit(broken["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"]);
        return broken;
    };
    // The error is a part of the logged message, enough to tell which check caught the record.
    // Erasing index 14 removes the stop of the last of 15 cells, and erasing index 4 leaves 4
    // reels of 5.
    const struct {
        const char* name;
        Json reply;
        const char* error;
    } cases[] = {
        {"no record", with([](Json& r) { r = nullptr; }), "hold-and-spin record: absent"},
        {"text that is no JSON", with([](Json& r) { r = "{\"totalRespinRound\": 2,"; }), "the text is no JSON"},
        {"a round short", with([](Json& r) { r["lockScreen"].erase(r["lockScreen"].size() - 1); }), "lockScreen has"},
        {"a cell without a stop", with([](Json& r) { r["respinResult"][0]["rngInfo"].erase(14); }),
         "rngInfo has no stop per cell"},
        {"a reel short", with([](Json& r) { r["initLockScreen"].erase(4); }), "initLockScreen has no 5 reels"},
        {"a wrong type", with([](Json& r) { r["jpWinInRound"] = "many"; }), "hold-and-spin record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for every case, so an error from the case before cannot satisfy the check below.
        log.Clear();
        Begin(GameScene::Base, BaseStates(GameState::Spin));
        ASSERT_TRUE(RunUntilState(GameState::Spin));
        spin->SetData(Entity(c.reply));
        ASSERT_TRUE(RunUntilState(GameState::Idle, 60)) << "the spin ends in Idle";
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        // No half-read record may stay behind, as the Link scene would play it.
        EXPECT_FALSE(link->extendGameResult);
        // Complete although nothing was played, so the win command does not hold a feature win
        // back.
        EXPECT_TRUE(link->isLinkComplete);
        // The whole win of the reply, including the feature's share, is credited although the
        // feature is not shown.
        EXPECT_EQ(balance->Win(), reply["spinResult"]["playerTotalWin"].get<int64_t>());
        EXPECT_EQ(stateProxy->nextScene, GameScene::None) << "no feature starts";
    }

    // A Link scene entered without a record to play goes back at once.
    log.Clear();
    // The last case left no record in the proxy, which is the state this part needs.
    stateProxy->preScene = GameScene::Base;
    PlayLinkScene();
    EXPECT_EQ(stateProxy->curScene, GameScene::Base);
    EXPECT_TRUE(log.Contains("no hold-and-spin round to play", engine::LogLevel::Error));
    EXPECT_EQ(standIn.spins, 0);
}

}  // namespace
