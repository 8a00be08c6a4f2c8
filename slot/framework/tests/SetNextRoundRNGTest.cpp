/*
 * Drives the developer panel's view and mediator through their public fields, button presses and
 * broadcast notices. The tests that send requests start a local server, sign a player in, build
 * the panel, press or repeat, wait for the reply, and then compare the player's next spin or the
 * server's list of requests. StartServer has to come before MakePanel there, because the panel
 * copies the port and the member id. The credit and preset tests need no server and set the models
 * or the view by hand.
 */
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/SetNextRoundRNGMediator.h"
#include "slot/framework/ui/SetNextRoundRNGView.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::SetNextRoundRNGMediator;
using Korvane::Slot::SetNextRoundRNGView;

using devservertest::kMachine;

// The developer panel of a game scene against the real devserver on 127.0.0.1, with one player
// signed in as the app does.
class SetNextRoundRNGTest : public slottest::SlotSceneFixture {
protected:
    // The panel goes first, while the models it was given still exist, and the server stops last.
    // Both are checked, since some tests start no server and a test can stop before it has a
    // panel.
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root);
        SlotSceneFixture::TearDown();
        if (server) server->Stop();
    }
    // Starts the server and signs the player in. `developer` decides whether the server takes the
    // panel's requests; with false they come back as 403.
    void StartServer(bool developer) {
        devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                              engine::BuildPaths::Bundles(),
                                              0,
                                              engine::testing::FreshFolder("slot-devpanel") / "players.sqlite",
                                              {}};
        // The seed is fixed so that spins repeat from run to run. Two tests expect a spin that
        // differs from the typed stops, and a changing seed could match them by chance.
        options.slotSeed = 5;
        options.developer = developer;
        // PanelRequests counts in the server's kept list, so the list has to be long enough that
        // no panel request drops out during a test.
        options.keptRequests = 4096;
        server = std::make_unique<devserver::DevServer>(options);
        port = server->Start();
        // A failed ASSERT here returns from StartServer only; the calling test goes on.
        ASSERT_GT(port, 0);
        player = devservertest::SlotPlayer::SignIn(port, "panel");
        ssid = player.ssid;
        // Frames wait on the transfers instead of spinning past them.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
    }
    Json SpinRng(const std::string& requestSN) const { return player.SpinRng(requestSN); }
    // Hangs the new object under `root`, so root must be made first, and destroying root in
    // TearDown takes the children with it.
    engine::GameObject* Child(const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform());
        return child;
    }
    // The panel, seeded by the init notice with the network model's address and the player.
    void MakePanel() {
        auto mediator = Shared<SetNextRoundRNGMediator>();
        // The models are filled before the notice at the end is broadcast, since the panel takes
        // its address and its player from them at that point.
        mediator->initProxy->gameID = kMachine;
        mediator->slotAgentProxy->LobbyToGameData().memberID = ssid;
        mediator->spinProxy->rngInfo = {4, 8, 15, 16, 23};
        mediator->networkProxy->host = "http://127.0.0.1";
        mediator->networkProxy->port = port;
        root = engine::GameObject::Create("DeveloperPanel");
        // Kept inactive while its fields are filled, so that the view doesn't start up with empty
        // widgets.
        root->SetActive(false);
        view = root->AddComponent<SetNextRoundRNGView>();
        view->rngInput = Child("Input")->AddComponent<engine::InputField>();
        view->button = Child("Send")->AddComponent<engine::Button>();
        view->creditText = Child("Credit")->AddComponent<engine::Text>();
        view->resultText = Child("Result")->AddComponent<engine::Text>();
        view->repeatToggle = Child("Repeat")->AddComponent<engine::Toggle>();
        view->Btn_Skip = Child("Skip");
        // The game's login token, as the lobby hands it to a game.
        GameBridge::Instance()->RegisterJWT([this] { return panelToken.value_or(player.token); }, {});
        // Activated before the broadcast, so that the view is up when the notice arrives.
        root->SetActive(true);
        Shared<IListener>()->Broadcast("InitProxyEvent.ON_INIT_DATA_SETUP");
    }
    // Runs frames until the view holds no request, for at most 200 frames. With nothing in flight
    // it is true at once, so a true result doesn't prove that a request was sent; the tests check
    // PanelRequests for that.
    bool AwaitReply() {
        return engine::Engine::RunUntil([this] { return !view->currentRequest; }, engine::RunLimit::Frames(200));
    }
    // Picks the panel's requests out by their path, because the same server also gets the sign-in
    // and the spins.
    size_t PanelRequests() const {
        const auto requests = server->Requests();
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(), [](const std::string& path) {
            return path.find("DeveloperSerivce/setOnceRng/") != std::string::npos;
        }));
    }

    std::unique_ptr<devserver::DevServer> server;
    int port = 0;
    devservertest::SlotPlayer player;
    std::string ssid;
    std::optional<std::string> panelToken;  // the token the game holds, when not the player's
    engine::GameObject* root = nullptr;
    engine::Ref<SetNextRoundRNGView> view;
};

TEST_F(SetNextRoundRNGTest, TheTypedNumbersBecomeTheStopsOfThePlayersNextSpin) {
    StartServer(true);
    MakePanel();
    EXPECT_TRUE(Shared<SetNextRoundRNGMediator>()->CheckSymbolSetupCompleted());
    EXPECT_EQ(view->rngData->postUrl(), "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(view->rngData->memberID, ssid) << "the login's member id";

    // Typed with line breaks and tabs: the body holds the numbers alone.
    view->rngInput->SetText("3,1,\n17,\t40,\r\n2");
    view->OnButtonClick();
    // Checked before a frame has run: the press itself builds the body.
    EXPECT_EQ(view->rngData->rngJSon, R"({"rngData":[3,1,17,40,2]})");
    EXPECT_FALSE(view->button->interactable()) << "one request at a time";
    // No frame runs between the two presses, so the first request is sure to be still open. The
    // count is taken after the reply, when a wrongly sent second request would have had time to
    // show.
    view->OnButtonClick();
    ASSERT_TRUE(AwaitReply());
    EXPECT_EQ(PanelRequests(), 1u) << "a second press while the first is in flight sends nothing";
    EXPECT_TRUE(view->button->interactable());
    EXPECT_NE(view->resultText->text().find(R"("result":"set")"), std::string::npos) << view->resultText->text();
    EXPECT_TRUE(log.Contains("<Send> http://127.0.0.1:" + std::to_string(port) + "/DeveloperSerivce/setOnceRng/" +
                             kMachine + "/"))
        << "the member id is left out of the log";
    // Looks for the id directly after "setOnceRng/", the place where the logged line has the
    // machine instead.
    EXPECT_FALSE(log.Contains("setOnceRng/" + ssid + "/"));

    // The spin reports its stops as one array for each reel, so the typed 3 comes back as [3] in
    // the first place.
    EXPECT_EQ(SpinRng("1"), Json::parse("[[3],[1],[17],[40],[2]]"));

    // The reply text goes after five seconds.
    engine::Engine::RunFor(5.25f);
    // The quarter second beyond the five keeps the check off the exact frame in which the text is
    // cleared.
    EXPECT_EQ(view->resultText->text(), "");
}

TEST_F(SetNextRoundRNGTest, ARefusedRequestShowsItsStatusAndLeavesTheButtonUsable) {
    StartServer(false);
    MakePanel();
    view->rngInput->SetText("3,1,17,40,2");
    view->OnButtonClick();
    ASSERT_TRUE(AwaitReply());
    EXPECT_TRUE(view->button->interactable());
    const std::string shown = view->resultText->text();
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the status.
    EXPECT_EQ(shown.rfind("ERROR : Status Code : 403 info : ", 0), 0u) << shown;
    EXPECT_EQ(shown.find("setOnceRng/" + ssid + "/"), std::string::npos) << "no member id in the message";
    EXPECT_NE(SpinRng("1"), Json::parse("[[3],[1],[17],[40],[2]]"));

    // An empty input sends nothing at all.
    view->rngInput->SetText("");
    view->OnButtonClick();
    EXPECT_TRUE(view->button->interactable());
    // No frames are needed here: a request would already be held right after the press.
    EXPECT_FALSE(view->currentRequest);
    // Still the one request from the refused press above.
    EXPECT_EQ(PanelRequests(), 1u);
}

// The request carries the game's login token: a game holding another player's sets nothing, and
// the refusal shows as any failed request does.
TEST_F(SetNextRoundRNGTest, TheRequestCarriesTheGamesTokenAndAnotherPlayersSetsNothing) {
    StartServer(true);
    // Only the token is the second player's; `ssid` and `player` stay the first one's. The request
    // therefore names one player and carries the login of another.
    panelToken = devservertest::SlotPlayer::SignIn(port, "panel-2").token;
    // An empty token would be a different case from another player's token, so it is ruled out
    // first.
    ASSERT_FALSE(panelToken->empty());
    MakePanel();
    view->rngInput->SetText("3,1,17,40,2");
    view->OnButtonClick();
    ASSERT_TRUE(AwaitReply());
    EXPECT_EQ(view->resultText->text().rfind("ERROR : Status Code : 403 info : ", 0), 0u) << view->resultText->text();
    // Asked as the first player, whose next spin must not have the typed stops.
    EXPECT_NE(SpinRng("1"), Json::parse("[[3],[1],[17],[40],[2]]"));
}

TEST_F(SetNextRoundRNGTest, RepeatSendsAgainOnEachBaseIdleAndTheRoundsNumbersAreShown) {
    StartServer(true);
    MakePanel();
    auto state = Shared<Korvane::Slot::GameStateProxy>();
    view->rngInput->SetText("1,1,1,1,1");
    // The send button is never pressed in this test; the requests come from the state notices that
    // follow.
    view->repeatToggle->SetIsOn(true);
    struct Case {
        GameScene scene;
        GameState state;
        // A running total, not the number for this row: the first and last rows each add one
        // request, and the two between leave it at 1.
        size_t sent;  // requests so far
    } cases[] = {{GameScene::Base, GameState::Idle, 1},
                 {GameScene::Base, GameState::Spin, 1},
                 {GameScene::Free, GameState::Idle, 1},
                 {GameScene::Base, GameState::Idle, 2}};
    for (const Case& c : cases) {
        state->curScene = c.scene;
        state->curState = c.state;
        // The fields are written directly, so the notice is broadcast by hand, after both the
        // scene and the state are set.
        Shared<IListener>()->Broadcast(Korvane::Slot::GameStateProxyEvent::ON_STATE_CHANGE);
        ASSERT_TRUE(AwaitReply());
        EXPECT_EQ(PanelRequests(), c.sent);
    }

    // The skip button shows only in the features; a base round shows its numbers.
    for (auto [scene, shown] : {std::pair{GameScene::Free, true}, {GameScene::Base, false}, {GameScene::Link, true}}) {
        state->curScene = scene;
        Shared<IListener>()->Broadcast(Korvane::Slot::GameStateProxyEvent::ON_SCENE_CHANGE);
        EXPECT_EQ(view->Btn_Skip->activeSelf(), shown);
    }
    // The loop above ended in Link, and the numbers are expected for a base round.
    state->curScene = GameScene::Base;
    Shared<IListener>()->Broadcast("SpinProxyEvent.ON_SPIN_DATA_SETUP");
    // These are the numbers MakePanel put into the spin model, not the typed ones, and the last
    // one has a comma and a space after it too.
    EXPECT_EQ(view->resultText->text(), "Current Round RNG : 4, 8, 15, 16, 23, ");
}

TEST_F(SetNextRoundRNGTest, ThePanelsCreditFollowsTheBaseRoundsAndAShortCreditStopsAutoPlay) {
    auto balance = Shared<Korvane::Slot::BalanceProxy>();
    // After the stand-alone agent bound, whose own hook would give its test credit.
    Shared<Korvane::Slot::SlotAgentProxy>()->SlotAgent();
    GameBridge::Instance()->RegisterGameToLobbyEvent(
        [](Korvane::Slot::SlotGameToLobbyUpdate, const engine::ObjectArray&) {}, [] { return int64_t{3000}; });
    engine::OrderedMap<int32_t, int32_t> bets;
    bets.Add(1, 100);
    balance->SetBetOptions(bets, 1);
    balance->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, "none"}});
    // A bet of 100 on 25 lines makes 2500 a round; the credits in the table below rest on this
    // figure.
    ASSERT_EQ(balance->TotalBet(), 2500);
    auto mediator = Shared<SetNextRoundRNGMediator>();
    // Switched on at the start, because the test is about when it gets switched off.
    mediator->autoPlayProxy->SetisAutoPlaying(true);
    MakePanel();
    EXPECT_EQ(view->creditText->text(), "3000");

    auto state = Shared<Korvane::Slot::GameStateProxy>();
    state->curScene = GameScene::Base;
    // From 3000, the first bet leaves 500 and the win of 2000 makes 2500, just enough for another
    // round. The free round changes nothing. The last bet takes 2500 to 0, which is less than a
    // bet, so auto play stops.
    struct Round {
        GameScene scene;
        int64_t win;
        const char* credit;  // after the round's bet and its taken win
        bool autoPlaying;    // after the round
    } rounds[] = {
        {GameScene::Base, 2000, "2500", true},  // 500 + 2000 still pays a round
        {GameScene::Free, 0, "2500", true},     // free rounds cost the panel nothing
        {GameScene::Base, 0, "0", false},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.credit);
        state->curScene = r.scene;
        auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        reply->spinResult.emplace().playerTotalWin = r.win;
        mediator->spinProxy->entity = reply;
        Shared<IListener>()->Broadcast("SpinProxyEvent.ON_SPIN_DATA_SETUP");
        if (r.win > 0) Shared<IListener>()->Broadcast(Korvane::Slot::BalanceProxyEvent::ON_TAKE_WIN);
        EXPECT_EQ(view->creditText->text(), r.credit);
        // Within the first round the credit is down to 500 before the win is added. Auto play has
        // to survive that, so it may be judged only with the win counted.
        EXPECT_EQ(mediator->autoPlayProxy->isAutoPlaying(), r.autoPlaying);
    }
}

// Presets without a server: seven over three buttons make three pages.
TEST_F(SetNextRoundRNGTest, PresetsPageThreeButtonsAtATime) {
    // Built without MakePanel, as paging needs only the list, the page label and the preset
    // buttons.
    root = engine::GameObject::Create("DeveloperPanel");
    root->SetActive(false);
    view = root->AddComponent<SetNextRoundRNGView>();
    view->rngListRoot = Child("List");
    view->ctrlGroup = Child("Pages");
    view->pageNTotalPage = Child("PageLabel")->AddComponent<engine::Text>();
    // The number of buttons added here is the page size that the page counts below depend on.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* button = Child("Preset" + std::to_string(i));
        view->btnObjects.emplace_back(button);
        view->btnNames.emplace_back(button->AddComponent<engine::Text>());
    }
    root->SetActive(true);

    // Opened once with no settings at all, which has to end in a log line and not in a crash.
    view->ChangeRngLiseOpenState();
    EXPECT_TRUE(log.Contains("rngSettings == null or settings data is empty"));
    view->rngSettings = std::make_shared<Korvane::Slot::RNGSettingListForTool>();
    // The seventh preset has a name but no numbers, for the press on the last page.
    for (int i = 1; i <= 7; ++i)
        view->rngSettings->settings.push_back({"P" + std::to_string(i), i == 7 ? "" : "1,2,3,4,5"});
    view->ChangeRngLiseOpenState();
    EXPECT_EQ(view->maxPage, 3);
    EXPECT_TRUE(view->ctrlGroup->activeSelf());
    EXPECT_EQ(view->pageNTotalPage->text(), "1 / 3");
    // Page numbers count from 0 inside and from 1 in the label, so this would lead to page -1.
    view->ChangePage(-1);
    EXPECT_EQ(view->currentPage, 0) << "no page before the first";
    // Three steps with only two pages left: 0 to 1, 1 to 2, and the third has to stay at 2.
    view->ChangePage(1);
    view->ChangePage(1);
    view->ChangePage(1);
    EXPECT_EQ(view->currentPage, 2) << "no page after the last";
    EXPECT_EQ(view->pageNTotalPage->text(), "3 / 3");
    // Page 2 starts at preset index 2 * 3 = 6, which is P7, the last of the seven; the other two
    // buttons have nothing to show and are hidden.
    EXPECT_TRUE(view->btnObjects[0]->activeSelf());
    EXPECT_EQ(view->btnNames[0]->text(), "P7");
    EXPECT_FALSE(view->btnObjects[1]->activeSelf());
    EXPECT_FALSE(view->btnObjects[2]->activeSelf());
    view->SetRngFromBtn(0);
    EXPECT_TRUE(log.Contains("rng is Empty ,plz check"));
    // On this page button 2 would mean index 6 + 2 = 8, past the end of the seven presets.
    view->SetRngFromBtn(2);  // a hidden button names no preset
    EXPECT_FALSE(view->currentRequest);
}

}  // namespace
