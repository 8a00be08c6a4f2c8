/*
 * Drives the lobby's reward screens through whole claims with gtest and checks what the player
 * sees, what the server was sent and what was credited. The fixture holds the shared state: a
 * devserver with its player database, or routes of canned replies when a test needs a reply of its
 * own making. A typical test loads a module's state, opens the panel on it, presses the panel's
 * handlers directly, and pumps the engine until a condition holds. Server time and engine time
 * move separately, so a test shifts the server clock first and then makes the client ask again.
 * Modules, hooks and panels are global, so setup binds them and teardown has to put them back
 * before the next test.
 */
#include "app/GameCommonManager.h"
#include "app/lobby/ButtonMessage.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "data/TableManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/GameModuleManager.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "lobby/rewards/CoinRewardPositionMag.h"
#include "lobby/rewards/CommonGetRewardFX.h"
#include "lobby/rewards/DailyBingoModule.h"
#include "lobby/rewards/DailyBingoPanel.h"
#include "lobby/rewards/DailyBonusModule.h"
#include "lobby/rewards/DailyBonusPanel.h"
#include "lobby/rewards/LevelUpPanel.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardModules.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/TimeRewardsModule.h"
#include "lobby/rewards/TimeRewardsPanel.h"
#include "lobby/rewards/tests/SoundsPlaying.h"
#include "tools/devserver/DevServer.h"
#include "ui/effects/BonusTextAnimMag.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using Common::Data::CSGameConfig;
using Common::Event::EventManager;
using Common::Event::EventTable::TimeRewardsUpdate;
using Json = nlohmann::ordered_json;
using devserver::DevServer;

// A whole multiple of 86,400, so this instant is the first second of a UTC day and an offset added
// to it reads as the time of day in seconds.
constexpr int64_t kMidnight = 20000LL * 86400;

// The daily bonus and time rewards as a player meets them: the modules, the panels from their
// templates and the lobby's web service, against the devserver on its pinned clock (or, for the
// replies a sound server never gives, a fixture server).
class DailyTimeRewardsTest : public lobbytest::LobbyPanelFixture {
protected:
    // The base fixture comes first because the managers below are built on the lobby it sets up;
    // the modules' hooks are bound before the panel and module managers initialise.
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        RewardModules::BindHooks();
        PanelManager::Instance().ExInitialize();
        GameModuleManager::ExInitialize();
    }
    // Undoes the global state in dependency order: hooks, then panels, then the modules the panels
    // read, then the server, and the base fixture last. The two hooks must be emptied because the
    // advert test fills them with lambdas that hold references to its locals, which are gone by
    // now.
    void TearDown() override {
        RewardVideos::Show() = {};
        LobbyPanelHooks::Instance().sendDailyRewards = {};
        PanelManager::Instance().RemoveAllPanel();
        GameModuleManager::Reset();
        GameModuleManager::SetExTypes<>();
        // Null in the tests that use canned routes, which don't call StartDevServer.
        if (devserver_) devserver_->Stop();
        LobbyPanelFixture::TearDown();
    }

    // A signed-in guest of a devserver whose clock stands at 22:13 of a server day.
    void StartDevServer() {
        // A fresh folder gives each run an empty player database, so account, day and treasure
        // counts start from nothing.
        dbFile_ = engine::testing::FreshFolder("rewards-devserver") / "players.sqlite";
        DevServer::Options options{engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, dbFile_, {}};
        options.slotSeed = 11;
        // Sent() counts over the request log, so the log has to be long enough to hold what one
        // test sends.
        options.keptRequests = 4096;
        devserver_ = std::make_unique<DevServer>(options);
        // Pinned before the server starts, so the account is already created at this time. 80,000
        // s is 22:13:20, which leaves 6,400 s to the next server day.
        devserver_->Lobby().PinClock(kMidnight + 80000);
        const int port = devserver_->Start();
        ASSERT_GT(port, 0);
        httplib::Client client("127.0.0.1", port);
        auto created = Json::parse(client
                                       .Post("/LoginService/CreateAccount",
                                             R"({"platform":1,"accountType":0,"imeiCode":"d"})", "application/json")
                                       ->body);
        auto login = Json::parse(client
                                     .Post("/LoginService/Login",
                                           Json{{"platform", 1},
                                                {"account", created["account"]},
                                                {"password", created["password"]},
                                                {"version", "1.1.10"}}
                                               .dump(),
                                           "application/json")
                                     ->body);
        // The token is captured by value, because the hook is called long after this function's
        // locals have gone.
        const std::string token = login["jwt"];
        // Kept so that SetServerLevel can find this account's row.
        ssid_ = created["ssid"];
        Pellarine::Lobby::WebService::hooks().getJWT = [token] { return token; };
        ServiceSetting setting;
        // Points the client's web service at the port that Start returned.
        setting.serverpath.pro = devserver_->BaseUrl();
        Config::LobbyInitSetting = setting;
        // The client's balance is set by hand, and later totals are measured from it: a daily
        // bonus of 1,000 must end at 1,001,000.
        user_->Credit = 1000000;
    }
    // Moves the server's clock and nothing else. Countdowns already running in the client don't
    // notice until the module asks the server again; use the engine's RunFor to let client time
    // pass.
    void Advance(int64_t seconds) { devserver_->Lobby().AdvanceClock(0, seconds); }
    // The player reached `level` on the server, as its slot play would have it.
    void SetServerLevel(int32_t level) {
        // Writes through a second connection to the database file the running devserver uses,
        // hence the busy timeout: it waits up to 5 s for a lock instead of failing at once.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbFile_.c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        const std::string sql =
            "UPDATE accounts SET lv = " + std::to_string(level) + " WHERE ssid = " + std::to_string(ssid_);
        // An UPDATE that matches no row also returns SQLITE_OK, so this doesn't prove the account
        // was found; ssid_ must have been set by StartDevServer beforehand.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Counts devserver requests by exact path. It reads devserver_ directly, so it may be called
    // only after StartDevServer; tests on canned routes use Posted.
    int Sent(const std::string& method) const {
        const std::vector<std::string> requests = devserver_->Requests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), "/" + method));
    }
    // The counterpart of Sent for the fixture server, whose log entries begin with the path and a
    // space. rfind from position 0 is a prefix test, and the trailing space stops a longer method
    // name with the same beginning from counting.
    int Posted(const std::string& method) {
        const std::vector<std::string> bodies = Bodies();
        return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [&](const std::string& body) {
            return body.rfind("/" + method + " ", 0) == 0;
        }));
    }
    // Starts the routine and pumps the engine until it ends, so the caller can read the module's
    // result on the next line. Work the routine leaves behind, such as a countdown, goes on
    // afterwards.
    static void Run(engine::Coroutine routine) {
        engine::CoroutineHandle running = CoroutineV2::StartCoroutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    }
    template <class P>
    P* Open(PanelType type) {
        // Loading is a coroutine too, so the panel isn't there until the entry reports its load
        // done.
        CoroutineV2::StartCoroutine(
            PanelManager::Instance().AddObject(type, canvasObject, PopType::None, engine::ObjectArray{}));
        // An EXPECT because the ASSERT macros return without a value and don't compile in a
        // function that returns a pointer. Callers therefore assert the result, which is null when
        // the panel is missing or isn't a P.
        EXPECT_TRUE(RunUntil([&] { return PanelManager::Instance().Entry(type)->IsLoadDone; }));
        return dynamic_cast<P*>(PanelManager::Instance().Entry(type)->Panel.Get());
    }
    // A missing object counts as inactive, so EXPECT_FALSE(Active(x)) also passes when x is null.
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    // The reward effect comes up with the reward's amount (its "+1,000" label) and its light where
    // the panel starts it: on `start`, or for an effect of a type with a point of its own, there.
    static void ExpectRewardEffect(const std::string& amount, engine::Transform* start,
                                   RewardFXType type = RewardFXType::CustomStartPos) {
        // The label is compared with its markup, so for "1,000" the text must be exactly
        // <size=60>+</size><size=45>1,000</size>. The amount has to be passed in with its commas.
        const std::string label = "<size=60>+</size><size=45>" + amount + "</size>";
        ASSERT_TRUE(RunUntil([&] {
            return RewardFx::RewardFxObj && RewardFx::RewardFxObj->Bonustext->text() == label;
        })) << "no reward effect of "
            << amount;
        const auto* text = RewardFx::RewardFxObj->GetComponent<BonusTextAnimMag>();
        ASSERT_TRUE(text && text->lightFXPos);
        EXPECT_EQ(text->rewardFX, static_cast<int32_t>(type));
        const engine::Vector3 at = text->lightFXPos->position();
        // A null start means the effect isn't tied to a panel object; the point then comes from
        // the position table for its type, as with the level-up reward. Depth is left out of the
        // comparison below.
        const engine::Vector3 expected =
            start ? start->position() : CoinRewardPositionMag().GetPositionData(type).lightFXPos;
        EXPECT_FLOAT_EQ(at.x, expected.x);
        EXPECT_FLOAT_EQ(at.y, expected.y);
    }
    template <class T>
    static T& Module() {
        return GameModuleManager::Get<T>();
    }

    // Set by StartDevServer and opened again by SetServerLevel.
    std::filesystem::path dbFile_;
    int64_t ssid_ = 0;
    std::unique_ptr<DevServer> devserver_;
};

// Covers two server days in a row: day 1 is claimed by a double press, then the clock crosses
// midnight and day 2 must be on offer with day 1 marked as collected.
TEST_F(DailyTimeRewardsTest, TheDailyBonusIsClaimedOnceFromTodaysSlotAndTheNextDayFollowsTheServersDay) {
    StartDevServer();
    Run(Module<DailyBonusModule>().GetDailyBounsStatus());
    EXPECT_EQ(Module<DailyBonusModule>().Day(), 1);
    // False means today's reward hasn't been collected yet; it turns true after the claim below.
    EXPECT_FALSE(Module<DailyBonusModule>().GetStatus());
    EXPECT_TRUE(CSGameConfig::DailyBounsPopFlag());
    EXPECT_TRUE(Module<DailyBonusModule>().IsCountingDown());

    auto* panel = Open<DailyBonusPanel>(PanelType::DailyBounsPanel);
    ASSERT_TRUE(panel);
    // The panel's arrays count from 0, so day 1 is entry 0. The selection marks today, while the
    // collected mark must still be off.
    EXPECT_TRUE(Active(panel->DaySelectSet[0]));
    EXPECT_FALSE(Active(panel->GetRewardsSet[0]));
    EXPECT_TRUE(Active(panel->BtnStatus[0]));
    // The text of entry 6 carries a plus sign at its end and that of entry 5 doesn't.
    EXPECT_EQ(panel->DayText[6]->text().back(), '+');
    EXPECT_NE(panel->DayText[5]->text().back(), '+');
    // Two presses before the reply: one claim goes out.
    panel->OnClickGetReward();
    panel->OnClickGetReward();
    // The Ref turns false once the panel is destroyed, which makes it the way to wait for the
    // close. The raw pointer must not be used after that.
    engine::Ref<DailyBonusPanel> open(panel);
    ExpectRewardEffect("1,000", panel->DailyBonusPos[0].Get());
    ASSERT_TRUE(RunUntil([&] { return !open; }));  // closed by the coins' landing
    EXPECT_EQ(Sent("RewardService/GetDailyReward"), 1);
    EXPECT_EQ(user_->Credit, 1001000);
    EXPECT_FALSE(CSGameConfig::DailyBounsPopFlag());
    // The collected status may arrive later than the close of the panel, so it is waited for
    // rather than read once.
    ASSERT_TRUE(RunUntil([&] { return Module<DailyBonusModule>().GetStatus(); }));

    // 86,400 - 80,000 = 6,400 s, which carries the pinned clock from 22:13:20 exactly to the next
    // midnight.
    Advance(86400 - 80000);
    Run(Module<DailyBonusModule>().GetDailyBounsStatus());
    EXPECT_EQ(Module<DailyBonusModule>().Day(), 2);
    EXPECT_FALSE(Module<DailyBonusModule>().GetStatus());
    // A new panel, since the claim destroyed the first one.
    panel = Open<DailyBonusPanel>(PanelType::DailyBounsPanel);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Active(panel->DaySelectSet[1]));
    // Yesterday's slot shows as collected, today's doesn't.
    EXPECT_TRUE(Active(panel->GetRewardsSet[0]));
    EXPECT_FALSE(Active(panel->GetRewardsSet[1]));
}

// The module's countdown shows on the panel at every tick, whether today's bonus waits (beside
// the claim buttons) or is collected; it is hidden when the panel opens and when the countdown ends.
TEST_F(DailyTimeRewardsTest, TheDailyBonusPanelShowsTheCountdownAtEveryTick) {
    // A one-row string table fixes the wording, so the checks below can compare whole texts; {0}
    // is where the time goes.
    TableManager::AddTable(R"({"ClassName": "#string", "Rows": [{"Id": 357, "Eng": "Next bonus in {0}"}]})", false);
    const struct {
        bool collected;
        int32_t shownButtons;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collected ? "collected" : "waiting");
        // Feeds the module directly, with no server: day 3, collected or not, and 3,600 s until
        // the next bonus.
        Module<DailyBonusModule>().SetData(3, c.collected, 3600);
        auto* panel = Open<DailyBonusPanel>(PanelType::DailyBounsPanel);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(Active(panel->BtnStatus[static_cast<size_t>(c.shownButtons)]));
        EXPECT_FALSE(Active(panel->ReadyInText->gameObject())) << "before the first tick";
        // 3,605 s is 1 h, 0 min and 5 s, hence 01:00:05. Both values lie above the 3,600 s given
        // to the module, so its own countdown can't produce these texts.
        for (const auto& [remaining, text] :
             {std::pair{3605.0f, "Next bonus in 01:00:05"}, std::pair{3604.0f, "Next bonus in 01:00:04"}}) {
            Module<DailyBonusModule>().SetCountText(remaining);
            EXPECT_TRUE(Active(panel->ReadyInText->gameObject()));
            EXPECT_EQ(panel->ReadyInText->text(), text);
        }
        // The module's own countdown ticks it too.
        engine::Engine::RunFor(2.5f);
        EXPECT_TRUE(Active(panel->ReadyInText->gameObject()));
        // The module counts down from 3,600, so after 2.5 s its own tick must have replaced the
        // text set by hand.
        EXPECT_NE(panel->ReadyInText->text(), "Next bonus in 01:00:04");
        // Raises the end of the countdown by hand instead of waiting out the hour.
        EventManager::LobbyEvent()->DispatchCallback(
            Common::Event::EventTable::LobbyUpdate::OnDailyBonusCountDownComplete,
            std::make_shared<engine::ObjectArray>());
        EXPECT_FALSE(Active(panel->ReadyInText->gameObject()));
        // The first tick's check needs a panel that has just been opened, so this one is removed,
        // and a frame is run, before the next case.
        PanelManager::Instance().RemoveAllPanel();
        engine::Engine::RunFrames(1);
    }
}

// Follows two bonuses with separate waits on one panel: the treasury falls due after 3,600 s and
// the vault after 14,400 s, both counted from the start of the test.
TEST_F(DailyTimeRewardsTest, ATreasuryBonusWaitsIsCollectedOnceAndTheVaultWaitsItsOwnCountdown) {
    StartDevServer();
    Run(Module<TimeRewardsModule>().CheckTimeRewards(false));
    auto* panel = Open<TimeRewardsPanel>(PanelType::TimeRewardsPanel);
    ASSERT_TRUE(panel);
    // Load done doesn't mean shown: the panel becomes active later, so its views are read after
    // that.
    ASSERT_TRUE(RunUntil([&] { return panel->gameObject()->activeSelf(); }));
    TreasuryBonusView& treasury = *panel->treasuryBonusView;
    EXPECT_EQ(treasury.BonusText->text(), "500");
    EXPECT_FALSE(Active(treasury.ButtonsContainer));
    EXPECT_TRUE(Active(treasury.CountDownTextContainer));

    // Not due yet: a tap only asks for the state again.
    Advance(3600);
    // The client's countdown hasn't noticed the server clock's jump, so this tap refreshes the
    // state. The buttons appear from the reply and no claim goes out.
    treasury.OnClickCollect();
    ASSERT_TRUE(RunUntil([&] { return Active(treasury.ButtonsContainer); }));
    EXPECT_EQ(Sent("RewardService/GetTreasureBonus"), 0);

    // Now the bonus is known to be due, so the first tap claims it; the second must not send
    // another request.
    treasury.OnClickCollect();
    treasury.OnClickCollect();
    ExpectRewardEffect("500", treasury.FXPos->transform());
    ASSERT_TRUE(RunUntil([&] { return user_->Credit == 1000500; }));
    EXPECT_EQ(Sent("RewardService/GetTreasureBonus"), 1);
    EXPECT_FALSE(Active(treasury.ButtonsContainer));
    // Each treasury claim also counts towards the lucky bonus, which takes five.
    EXPECT_EQ(Module<TimeRewardsModule>().BingoTimelyState->luckyBonus->currentTreasures, 1);

    VaultBonusView& vault = *panel->vaultBonusView;
    EXPECT_FALSE(Active(vault.ButtonsContainer));
    // One hour has already gone by, so the remaining 10,800 s bring the vault to its 14,400 s.
    Advance(14400 - 3600);
    vault.OnClickCollect();
    ASSERT_TRUE(RunUntil([&] { return Active(vault.ButtonsContainer); }));
    for (const engine::Button* button : vault.ButtonsContainer->GetComponentsInChildren<engine::Button>())
        EXPECT_TRUE(button->interactable()) << "no lucky bonus under way: " << button->gameObject()->name();
    vault.OnClickCollect();
    // 1,000,500 after the treasury plus the vault's 2,000.
    ASSERT_TRUE(RunUntil([&] { return user_->Credit == 1002500; }));
    EXPECT_EQ(Sent("RewardService/GetVaultBonus"), 1);
}

// Walks through the whole lucky bonus: five treasures unlock it, a free round is played and
// collected, one purchase is refused, a second one pays for another round, and collecting that
// closes the panel and leaves the module idle.
TEST_F(DailyTimeRewardsTest, FiveTreasuresPlayTheLuckyBonusOnceAndItsPaidRoundFromAStoreReceipt) {
    StartDevServer();
    Run(Module<TimeRewardsModule>().CheckTimeRewards(false));
    // Five hours pass here, and the second one already crosses midnight, which is 6,400 s away;
    // the treasures collected before it must still count.
    for (int i = 0; i < 5; ++i) {
        Advance(3600);
        Run(Module<TimeRewardsModule>().GetTreasureBonus(false));
    }
    ASSERT_EQ(Module<TimeRewardsModule>().GetCurState(), TimeRewardsModule::CanPlayLuckyGame);
    // Read after the five treasures, so later differences hold the lucky prizes alone.
    const int64_t before = user_->Credit;

    // The first state offers the round; the strip and the panel both react to it, and one play
    // request goes out.
    auto* panel = Open<TimeRewardsPanel>(PanelType::TimeRewardsPanel);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(RunUntil([] {
        return GameModuleManager::Get<TimeRewardsModule>().GetCurState() == TimeRewardsModule::LuckyGamePlaying;
    }));
    EXPECT_EQ(Sent("RewardService/LuckyBonusPlayRequest"), 1);
    // The vault's buttons do nothing while the bonus is under way, so they offer no press.
    const auto vaultButtons =
        panel->vaultBonusView->ButtonsContainer->GetComponentsInChildren<engine::Button>(/*includeInactive=*/true);
    // Without this guard the loop below would pass on an empty list. Inactive buttons are included
    // because the container may be hidden at this moment.
    ASSERT_FALSE(vaultButtons.empty());
    for (const engine::Button* button : vaultButtons) {
        EXPECT_FALSE(button->interactable()) << button->gameObject()->name();
        // ... and look it: grey, label and all.
        for (const engine::Graphic* graphic : button->GetComponentsInChildren<engine::Graphic>(true)) {
            const std::shared_ptr<engine::Material> material = graphic->material();
            EXPECT_TRUE(material && material->shader() && material->shader()->name == "UI/Grayscale")
                << graphic->gameObject()->name() << " active " << button->isActiveAndEnabled();
        }
    }
    LuckyBonusGamePanel& board = *panel->luckyBonusGamePanel;
    // The free round takes picks after both lead-ins, the panel's and the board's; the half second
    // is a margin.
    engine::Engine::RunFor(TimeRewardsPanel::LuckyLeadIn + LuckyBonusGamePanel::FreeLeadIn + 0.5);

    // Picks reveal the pattern in order whatever is tapped; three of a kind end the round.
    const std::vector<int32_t> pattern = *Module<TimeRewardsModule>().BingoTimelyState->luckyBonus->winPattern;
    // Tiles are tapped from 8 down to 0, so tile 8 must show pattern[0], tile 7 pattern[1] and so
    // on. With three kinds, six picks can hold two of each at most, so the seventh ends the round
    // at the latest.
    for (int32_t pick = 8; pick >= 0 && !board.isGameEnd; --pick) {
        board.LuckyGameSelectors[static_cast<size_t>(pick)]->OnClick();
        EXPECT_EQ(board.LuckyGameSelectors[static_cast<size_t>(pick)]->WinType, pattern[static_cast<size_t>(8 - pick)]);
    }
    ASSERT_TRUE(board.isGameEnd);
    // The recovery data holds one entry for each pick made, which lets an interrupted round be
    // resumed.
    EXPECT_EQ(LuckyBonusGamePanel::RecoveryData().size(), static_cast<size_t>(board.currentIdx()));
    engine::Engine::RunFor(LuckyBonusGamePanel::WinDelay + 0.5);
    // After the delay the tiles that weren't picked are turned over as well.
    for (const auto& selector : board.LuckyGameSelectors) EXPECT_TRUE(selector->IsShow);
    ASSERT_TRUE(board.LuckyWinnerView->gameObject()->activeSelf());
    // The credited amount comes from the rewards list, not from the kinds on the tiles.
    const int64_t prize = RewardFx::MoneyOf(*Module<TimeRewardsModule>().BingoTimelyState->luckyBonus->rewards);
    EXPECT_EQ(board.LuckyWinnerView->WinCredit->text(), NumberExtension::ExFormatNumberWithComma(prize));
    board.LuckyWinnerView->OnClickCollect();
    board.LuckyWinnerView->OnClickCollect();
    ExpectRewardEffect(NumberExtension::ExFormatNumberWithComma(prize), board.LuckyWinnerView->WinCredit->transform());
    // The state changes with the server's reply, so the request count and the balance are checked
    // after it.
    ASSERT_TRUE(RunUntil([] {
        return GameModuleManager::Get<TimeRewardsModule>().GetCurState() == TimeRewardsModule::GetLuckyGameRewards;
    }));
    EXPECT_EQ(Sent("RewardService/GetLuckyBonusRewards"), 1);
    EXPECT_EQ(user_->Credit, before + prize);

    // The offer comes 7 s later. A receipt the server refuses for good is settled with a word to
    // the player, who stays signed in; the offer stands, to be bought again.
    engine::Engine::RunFor(LuckyBonusGamePanel::OfferDelay + 0.5);
    ASSERT_TRUE(board.LuckyGamePurchaseView->gameObject()->activeSelf());
    // Supplies the exact words of the refusal dialog checked below.
    TableManager::AddTable(R"({"ClassName": "#string", "Rows": [{"Id": 1310, "Eng": "Not credited"}]})", false);
    // Holds for the next call alone: the second purchase goes through without anything being
    // cleared in between.
    devserver_->Lobby().ProvokeStatus("RewardService/LuckyBonusPlayWithAddValue", LobbyStatus::RequestRefused);
    // The purchase is stored as unfinished before the event goes out, as the same four values in
    // the same order. That record is what CheckUnfinishedPurchase looks at, so it must be gone
    // once the refusal is settled.
    Module<TimeRewardsModule>().SavePurchaseTemp("refused", "signature", 2, 3);
    EventManager::TimeRewardsEvent()->DispatchCallback(
        TimeRewardsUpdate::OnLuckyGamePurchasesComplete,
        std::make_shared<engine::ObjectArray>(engine::ObjectArray{engine::Any(std::string("refused")),
                                                                  engine::Any(std::string("signature")), engine::Any(2),
                                                                  engine::Any(3)}));
    EXPECT_EQ(DialogText(), "Not credited");
    EXPECT_FALSE(root_->IsDoForceLogout);
    EXPECT_FALSE(Module<TimeRewardsModule>().CheckUnfinishedPurchase());
    // Still the state after the free round's claim, so the refusal neither starts a round nor ends
    // the bonus.
    EXPECT_EQ(Module<TimeRewardsModule>().GetCurState(), TimeRewardsModule::GetLuckyGameRewards);
    EXPECT_TRUE(board.LuckyGamePurchaseView->gameObject()->activeSelf());
    // Removes the refusal's dialog before the next purchase.
    MessageManager::ClearAllMessage();

    // The store's receipt starts the paid round.
    const std::string receipt =
        Json{{"orderId", "lucky-1"}, {"productId", "com.pellarine.casino.timereward"}, {"purchaseState", 0}}.dump();
    // The signature is the Base64 form of a SHA-1 over the receipt's exact text, so the same
    // dumped string must be signed, stored and sent; dumping the JSON again in another form would
    // break the match.
    const std::string signature = engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)));
    Module<TimeRewardsModule>().SavePurchaseTemp(receipt, signature, 2, 3);
    EventManager::TimeRewardsEvent()->DispatchCallback(
        TimeRewardsUpdate::OnLuckyGamePurchasesComplete,
        std::make_shared<engine::ObjectArray>(
            engine::ObjectArray{engine::Any(receipt), engine::Any(signature), engine::Any(2), engine::Any(3)}));
    // Two things start the paid round: the server accepts the receipt, then the module moves to
    // the state for bought play.
    ASSERT_TRUE(RunUntil([] {
        return GameModuleManager::Get<TimeRewardsModule>().GetCurState() ==
               TimeRewardsModule::LuckyGameWithPurchserPlaying;
    }));
    EXPECT_FALSE(Module<TimeRewardsModule>().CheckUnfinishedPurchase());
    EXPECT_FALSE(board.LuckyGamePurchaseView->gameObject()->activeSelf());
    // No lead-in has to be waited out here, unlike in the free round.
    for (int32_t pick = 0; pick < 9 && !board.isGameEnd; ++pick)
        board.LuckyGameSelectors[static_cast<size_t>(pick)]->OnClick();
    ASSERT_TRUE(board.isGameEnd);
    engine::Engine::RunFor(LuckyBonusGamePanel::WinDelay + 0.5);
    // The paid round has its own record with its own rewards, and it is read before collecting
    // because the claim ends the bonus.
    const int64_t paid =
        RewardFx::MoneyOf(*Module<TimeRewardsModule>().BingoTimelyState->luckyBonusWithAddValue->rewards);
    // Taken before the claim, since the panel is destroyed by it; the board reference is dead from
    // then on too.
    engine::Ref<TimeRewardsPanel> open(panel);
    board.LuckyWinnerView->OnClickCollect();
    // The paid round's claim ends the bonus and closes the panel.
    ASSERT_TRUE(RunUntil([&] { return !open && Sent("RewardService/EndingLuckyBonusRequest") == 1; }));
    ASSERT_TRUE(
        RunUntil([] { return GameModuleManager::Get<TimeRewardsModule>().GetCurState() == TimeRewardsModule::Idle; }));
    // Both prizes on top of the balance after the treasures, with the refused purchase adding
    // nothing.
    EXPECT_EQ(user_->Credit, before + prize + paid);
}

// The level is set in two places, on the server, which pays the reward, and on the client, which
// shows it. The panel and the flying coins read the amount from the level table loaded here.
TEST_F(DailyTimeRewardsTest, TheLevelUpRewardIsClaimedOnceAndCreditedWhenTheCoinsLand) {
    StartDevServer();
    std::stringstream levels;  // the level's reward, which the effect shows
    levels << std::ifstream(engine::BuildPaths::Content() / "bundles/table_level/level.json").rdbuf();
    TableManager::AddTable(levels.str(), false);
    SetServerLevel(3);
    user_->SetLevel(3);
    user_->LevelUpPopFlag = true;
    auto* panel = Open<LevelUpPanel>(PanelType::LevelUpPanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->LevetTxt->text(), "3");
    // The panel prints the plain number, while the effect below prints it with a comma.
    EXPECT_EQ(panel->RewardsTxt->text(), "3000");
    engine::Ref<LevelUpPanel> open(panel);
    // The capture has to exist before the claim for the claim's log line to be in it.
    engine::LogCapture log;
    panel->OnClickCollect();
    panel->OnClickCollect();
    // No start object is given, so the effect must appear at the point set for the level-up type.
    ExpectRewardEffect("3,000", nullptr, RewardFXType::LevelUp);
    ASSERT_TRUE(RunUntil([&] { return !open; }));
    EXPECT_EQ(Sent("RewardService/GetLvReward"), 1);
    EXPECT_EQ(user_->Credit, 1003000);  // the level book's 3,000, as the server pays it
    EXPECT_FALSE(user_->LevelUpPopFlag);
    EXPECT_TRUE(log.Contains("Get LevelUp Rewards"));
}

// The level-up panel has no close of its own; whatever closes it lets the game go: the reward
// through the unlock-game panel, which lifts the hold when it is done, any other close (the panel
// manager's, when a game opens or the player goes home) at once, with nothing claimed.
TEST_F(DailyTimeRewardsTest, TheLevelUpPanelHasNoCloseAndWhateverClosesItLetsTheGameGo) {
    StartDevServer();
    SetServerLevel(3);
    // The hold is a key in the common manager's list, so the game is let go when this panel's key
    // is no longer found there.
    const auto holds = [] {
        const auto& keys = GameCommonManager::Instance()->HeldKeys();
        return std::find(keys.begin(), keys.end(), LevelUpPanel::SuspendKey) != keys.end();
    };
    LevelUpPanel::BindHooks();
    const struct {
        const char* closer;
        bool collects;
    } closers[] = {{"collect", true}, {"the panel manager", false}};
    // Collecting comes first and clears the pop flag, so level and flag are set again for each
    // row, and the balance is read anew because the first row adds 3,000.
    for (const auto& row : closers) {
        SCOPED_TRACE(row.closer);
        user_->SetLevel(3);
        user_->LevelUpPopFlag = true;
        const int64_t credit = user_->Credit;
        auto* panel = Open<LevelUpPanel>(PanelType::LevelUpPanel);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(holds());
        // Looks at inactive buttons too, so a hidden one bound to OnClose would be found as well.
        for (ButtonMessage* binding : panel->GetComponentsInChildren<ButtonMessage>(true))
            EXPECT_NE(binding->MethodName, "OnClose") << "a close on " << binding->gameObject()->name();
        EXPECT_EQ(panel->transform()->Find("CloseBtn"), nullptr);
        engine::Ref<LevelUpPanel> open(panel);
        if (row.collects) {
            panel->OnClickCollect();
            ASSERT_TRUE(RunUntil([&] { return !open; }));
            // The unlock-game panel has the hold now, and lifts it once it is done.
            ASSERT_TRUE(
                RunUntil([] { return !PanelManager::Instance().Entry(PanelType::UnLoackGamePanel)->IsActive; }));
            EXPECT_EQ(user_->Credit, credit + 3000);
        } else {
            PanelManager::Instance().RemoveAllPanel();
            // Thirty frames give the unlock-game panel time to come up if this close were to open
            // it; it must not.
            engine::Engine::RunFrames(30);
            EXPECT_FALSE(open);
            EXPECT_FALSE(PanelManager::Instance().Entry(PanelType::UnLoackGamePanel)->IsActive);
            EXPECT_EQ(user_->Credit, credit);
        }
        EXPECT_FALSE(holds());
    }
    // One request for both rows: the collecting row sends it and the other sends nothing.
    EXPECT_EQ(Sent("RewardService/GetLvReward"), 1);
}

// Follows the bingo through its states: Begin, Played, Purchase and PurchaseDone, then a new
// waiting period. The play and the collection go through the same server method, which is why its
// count rises from 1 to 2.
TEST_F(DailyTimeRewardsTest, TheDailyBingoDrawsOnceCollectsOnceAndPlaysTheRedBallFromAReceipt) {
    StartDevServer();
    std::stringstream strings;  // the panel's texts
    strings << std::ifstream(engine::BuildPaths::Content() / "bundles/table_string/string.json").rdbuf();
    TableManager::AddTable(strings.str(), false);
    auto* panel = Open<DailyBingoPanel>(PanelType::DailyBingoPanel);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(RunUntil([&] { return panel->gameObject()->activeSelf(); }));
    EXPECT_EQ(panel->CurrentState, DailyBingoPanel::Begin);
    EXPECT_TRUE(Active(panel->StataPanels[0]));
    panel->OnClickPlay();
    panel->OnClickPlay();
    ASSERT_TRUE(RunUntil([&] { return panel->CurrentState == DailyBingoPanel::Played; }));
    EXPECT_EQ(Sent("RewardService/UpdateDailyBingoState"), 1);
    engine::Engine::RunFor(9);  // the draw's animations, then the collect screen
    EXPECT_TRUE(Active(panel->StataPanels[1]));
    const auto& drawn = *Module<DailyBingoModule>().ResultData->dailyBingoState;
    // The ball is an index into the multipliers. With a base of 100, multipliers 1, 2, 3, 5, 10
    // and ball 4, the prize would be 100 * 10 = 1,000. It is worked out now because the reply to
    // the claim may replace the record that drawn refers to.
    const int64_t prize = drawn.baseReward * (*drawn.weightPara)[static_cast<size_t>(drawn.bingoBall)];
    EXPECT_EQ(panel->Balls_Nums[0]->text(), std::to_string((*drawn.weightPara)[static_cast<size_t>(drawn.bingoBall)]));
    panel->OnPlayCompleteClickCollect();
    panel->OnPlayCompleteClickCollect();
    ExpectRewardEffect(NumberExtension::ExFormatNumberWithComma(prize), panel->RewardsPos->transform());
    // Waits for both, as the state and the coins need not arrive in the same frame.
    ASSERT_TRUE(
        RunUntil([&] { return panel->CurrentState == DailyBingoPanel::Purchase && user_->Credit == 1000000 + prize; }));
    EXPECT_EQ(Sent("RewardService/UpdateDailyBingoState"), 2);
    ASSERT_TRUE(RunUntil([&] { return Active(panel->StataPanels[3]); }));

    // Leaving the offer brings the reminder: its sound, and its title bent along the curve. The
    // red ball is bought from there.
    ASSERT_TRUE(panel->BuyPanelTitle);
    engine::Text* title = panel->BuyPanelTitle->GetComponent<engine::Text>();
    // The title is bent by rewriting its mesh, so a rise in this count shows that the bending ran.
    const int bentBefore = title->vertexDataUpdates();
    panel->OnClickCloseBuy();
    engine::Engine::Tick();
    EXPECT_TRUE(Active(panel->LeaveRemind));
    EXPECT_TRUE(panel->BuyPanelTitle->enabled());
    // The whole list is compared, so a second sound still playing would fail here too.
    EXPECT_EQ(rewardtest::SoundsPlaying(), std::vector<std::string>{"dailybingo_remind"});
    EXPECT_GT(title->vertexDataUpdates(), bentBefore);
    // One visible character raised by more than a unit above its baseline is enough. The average
    // of two corners is taken so that a tilted letter isn't judged by one edge; invisible
    // characters are skipped.
    bool lifted = false;
    for (const engine::TextCharacterInfo& character : title->textInfo().characterInfo)
        if (character.isVisible && (character.vertices[0].y + character.vertices[3].y) / 2 > character.baseLine + 1)
            lifted = true;
    EXPECT_TRUE(lifted) << "the reminder's title is not bent";

    const std::string receipt =
        Json{{"orderId", "red-1"}, {"productId", "com.pellarine.casino.dailybingo"}, {"purchaseState", 0}}.dump();
    // Signed over the same string that the event carries, as in the lucky bonus purchase.
    const std::string signature = engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)));
    // Takes the place of the store's callback. The bingo listens on the lobby's event channel, not
    // on the one for time rewards.
    EventManager::LobbyEvent()->DispatchCallback(
        Common::Event::EventTable::LobbyUpdate::OnDailyBingoPurchasesComplete,
        std::make_shared<engine::ObjectArray>(
            engine::ObjectArray{engine::Any(receipt), engine::Any(signature), engine::Any(1), engine::Any(3)}));
    ASSERT_TRUE(RunUntil([&] { return panel->CurrentState == DailyBingoPanel::PurchaseDone; }));
    EXPECT_FALSE(Active(panel->LeaveRemind));
    EXPECT_FALSE(panel->BuyPanelTitle->enabled());
    // Read before collecting, since the state that follows the claim replaces this record.
    const int64_t red = RewardFx::MoneyOf(*Module<DailyBingoModule>().ResultData->dailyBingoState->rewards);
    EXPECT_EQ(user_->Credit, 1000000 + prize);  // paid by the server, shown when collected
    engine::Engine::RunFor(9);
    engine::Ref<DailyBingoPanel> open(panel);
    panel->OnPurchasesCompleteClickCollect();
    panel->OnPurchasesCompleteClickCollect();
    ExpectRewardEffect(NumberExtension::ExFormatNumberWithComma(red), panel->RewardsPos->transform());
    ASSERT_TRUE(RunUntil([&] { return !open; }));
    EXPECT_EQ(user_->Credit, 1000000 + prize + red);
    // State 0 comes with a later reply, and the result can be missing for a moment, hence the null
    // check.
    ASSERT_TRUE(RunUntil([] {
        const auto& result = GameModuleManager::Get<DailyBingoModule>().ResultData;
        return result && result->dailyBingoState->state == 0;
    }));
    EXPECT_TRUE(Module<DailyBingoModule>().IsCountingDown());
}

// The panel's developer hooks change its looks only: no request goes out and nothing is credited.
TEST_F(DailyTimeRewardsTest, TheDailyBingoDeveloperHooksSendNothingAndCreditNothing) {
    StartDevServer();
    auto* panel = Open<DailyBingoPanel>(PanelType::DailyBingoPanel);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(RunUntil([&] { return panel->gameObject()->activeSelf(); }));
    // Opening the panel may have sent requests, so the check at the end compares with this count
    // and not with zero.
    const int sent = Sent("RewardService/UpdateDailyBingoState");
    const int64_t credit = user_->Credit;
    panel->TestOpenBuyPanel();
    EXPECT_TRUE(Active(panel->LeaveRemind));
    panel->TestCloseBuyPanel();
    EXPECT_FALSE(Active(panel->LeaveRemind));
    panel->TestPlayRedBingo();
    engine::Engine::RunFor(9);
    EXPECT_TRUE(Active(panel->StataPanels[4]));
    // Screen 4 is showing, yet the panel's logical state hasn't moved.
    EXPECT_EQ(panel->CurrentState, DailyBingoPanel::Begin);
    engine::Ref<DailyBingoPanel> open(panel);
    panel->TestOnPurchasesCompleteClickCollect();
    ASSERT_TRUE(RunUntil([&] { return !open; }));
    EXPECT_EQ(user_->Credit, credit);
    EXPECT_EQ(Sent("RewardService/UpdateDailyBingoState"), sent);
}

// Each reward's advert button asks for its own kind of video; a video closed unpaid claims nothing
// and leaves the button working, and a paid one claims once with the advert flag, which the
// server pays at twice the reward.
TEST_F(DailyTimeRewardsTest, EachAdvertButtonPlaysItsKindOfVideoAndOnlyAPaidOneClaimsTheDoubledReward) {
    StartDevServer();
    std::vector<RewardVideos::AdsType> played;
    bool pays = false;
    // Replaces the video player: it records the kind asked for, then reports at once either a
    // reward or a close, depending on pays.
    RewardVideos::Show() = [&](RewardVideos::AdsType kind, std::function<void()> rewarded,
                               std::function<void()> closed) {
        played.push_back(kind);
        if (pays) {
            rewarded();
            rewarded();  // a second report of the same video claims nothing more
        } else if (closed) {
            // Guarded above because a caller may pass no close callback.
            closed();
        }
    };
    std::vector<int32_t> daysReported;
    LobbyPanelHooks::Instance().sendDailyRewards = [&](int32_t day) { daysReported.push_back(day); };
    // Presses the advert button unpaid, then paid; returns the credit the paid claim brought.
    auto watch = [&](RewardVideos::AdsType kind, const std::string& method, const std::function<void()>& press,
                     const std::function<bool()>& claimed) {
        SCOPED_TRACE(method);
        const int64_t before = user_->Credit;
        // Starts the list afresh, so after both presses it must hold this kind exactly twice,
        // which proves that the button still works after an unpaid video.
        played.clear();
        pays = false;
        press();
        engine::Engine::RunFor(2);
        // Two seconds are enough for a wrong claim to show. A count of 0 also requires that the
        // test hasn't sent this method before.
        EXPECT_EQ(Sent(method), 0);
        pays = true;
        press();
        EXPECT_TRUE(RunUntil(claimed));
        EXPECT_EQ(Sent(method), 1);
        EXPECT_EQ(played, (std::vector<RewardVideos::AdsType>{kind, kind}));
        return user_->Credit - before;
    };

    Run(Module<DailyBonusModule>().GetDailyBounsStatus());
    auto* bonus = Open<DailyBonusPanel>(PanelType::DailyBounsPanel);
    ASSERT_TRUE(bonus);
    engine::Ref<DailyBonusPanel> bonusOpen(bonus);
    // A Ref, because the slot is destroyed together with the panel while the wait below is still
    // looking at it.
    engine::Ref<engine::GameObject> today = bonus->ItemContainer[0];
    bool flashed = false;
    // The flash is short, so it is looked for on each poll and remembered; checking after the
    // close would be too late. The doubled amount is 2 * 1,000.
    EXPECT_EQ(watch(
                  RewardVideos::AdsType::DailyBonus, "RewardService/GetDailyReward", [&] { bonus->OnClickWatchAd(); },
                  [&] {
                      flashed = flashed || (today && today->GetComponentInChildren<CommonGetRewardFX>());
                      return !bonusOpen;
                  }),
              2000);
    EXPECT_TRUE(flashed) << "today's slot flashes once collected";
    // One entry, although the video reported its reward twice.
    EXPECT_EQ(daysReported, std::vector<int32_t>{1});

    SetServerLevel(3);
    user_->SetLevel(3);
    user_->LevelUpPopFlag = true;
    auto* levelUp = Open<LevelUpPanel>(PanelType::LevelUpPanel);
    ASSERT_TRUE(levelUp);
    engine::Ref<LevelUpPanel> levelUpOpen(levelUp);
    // 2 * 3,000, the reward for level 3.
    EXPECT_EQ(watch(
                  RewardVideos::AdsType::LevelUpBonus, "RewardService/GetLvReward", [&] { levelUp->OnClickWatchAds(); },
                  [&] { return !levelUpOpen; }),
              6000);

    Run(Module<TimeRewardsModule>().CheckTimeRewards(false));
    auto* time = Open<TimeRewardsPanel>(PanelType::TimeRewardsPanel);
    ASSERT_TRUE(time);
    ASSERT_TRUE(RunUntil([&] { return time->gameObject()->activeSelf(); }));
    TreasuryBonusView& treasury = *time->treasuryBonusView;
    Advance(3600);
    treasury.OnClickWatchAds();  // not known to be due: asks for the state again, no video
    ASSERT_TRUE(RunUntil([&] { return Active(treasury.ButtonsContainer); }));
    EXPECT_EQ(Sent("RewardService/GetTreasureBonus"), 0);
    // The claim doesn't close this panel, so a risen balance serves as the sign that it went
    // through.
    const int64_t beforeTreasury = user_->Credit;
    EXPECT_EQ(watch(
                  RewardVideos::AdsType::TimeBonus, "RewardService/GetTreasureBonus",
                  [&] { treasury.OnClickWatchAds(); }, [&] { return user_->Credit > beforeTreasury; }),
              3000);  // level 3's treasury of 1,500
    // The time rewards panel is still open and has to go before the bingo opens.
    PanelManager::Instance().RemoveAllPanel();
    engine::Engine::RunFrames(1);

    auto* bingo = Open<DailyBingoPanel>(PanelType::DailyBingoPanel);
    ASSERT_TRUE(bingo);
    ASSERT_TRUE(RunUntil([&] { return bingo->gameObject()->activeSelf(); }));
    bingo->OnClickWatcheAds();  // nothing drawn yet
    EXPECT_TRUE(played.empty() || played.back() != RewardVideos::AdsType::DailyBingo);
    bingo->OnClickPlay();
    ASSERT_TRUE(RunUntil([&] { return bingo->CurrentState == DailyBingoPanel::Played; }));
    engine::Engine::RunFor(9);
    const auto& drawn = *Module<DailyBingoModule>().ResultData->dailyBingoState;
    const int64_t prize = drawn.baseReward * (*drawn.weightPara)[static_cast<size_t>(drawn.bingoBall)];
    // The draw has already used this method, so watch(), which expects a count of 0, doesn't fit;
    // the claim is checked as one more than this.
    const int sentBefore = Sent("RewardService/UpdateDailyBingoState");
    const int64_t beforeBingo = user_->Credit;
    played.clear();
    pays = true;
    bingo->OnClickWatcheAds();
    ASSERT_TRUE(RunUntil([&] { return bingo->CurrentState == DailyBingoPanel::Purchase; }));
    // One video for one press: the press made before the draw asked for none.
    EXPECT_EQ(played, (std::vector<RewardVideos::AdsType>{RewardVideos::AdsType::DailyBingo}));
    EXPECT_EQ(Sent("RewardService/UpdateDailyBingoState"), sentBefore + 1);
    ASSERT_TRUE(RunUntil([&] { return user_->Credit == beforeBingo + 2 * prize; }));
}

// ---- Replies a sound server never sends

constexpr const char* kTimely = R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"bingoTimelyState":{"status":%d,
    "treasureBonus":{"baseRewards":500,"rewards":[[2,0,500]],"timeStamp":0,"remainTime":600},
    "vaultBonus":{"baseRewards":2000,"rewards":[[2,0,2000]],"timeStamp":0,"remainTime":900},
    "luckyBonus":{"tootalTreasures":5,"currentTreasures":5,"grand":1000,"major":500,"minor":100,"winPattern":[2,0,2,1,2,0,1,1,0],
                  "rewards":[[2,0,1000]]},
    "luckyBonusWithAddValue":{"grand":2500,"major":900,"minor":300,"winPattern":[0,0,0,1,1,1,2,2,2],"rewards":[[2,0,300]]}}})";

// Puts the status into the template's single %d. snprintf cuts the text off at the buffer's size,
// so a much longer template would come out as broken JSON, and a literal percent sign in it would
// have to be doubled.
std::string Timely(int status) {
    char text[1024];
    std::snprintf(text, sizeof text, kTimely, status);
    return text;
}

TEST_F(DailyTimeRewardsTest, AmountsComeFromEveryMoneyEntryAndAListWithoutMoneyStillCredits) {
    // An entry's first number is its kind, with 2 for money, and its third is the amount. The
    // first list gives 500 + 250 = 750, and the entry of kind 1 isn't counted.
    EXPECT_EQ(RewardFx::MoneyOf({{1, 0, 3}, {2, 0, 500}, {2, 0, 250}}), 750);
    EXPECT_EQ(RewardFx::MoneyOf({}), 0);
    EXPECT_EQ(RewardFx::MoneyOf({{2, 500}, {3, 0, 40}}), 0);  // too short to hold an amount

    // The reply holds one entry of kind 1, which is credited as gold.
    Route("/RewardService/GetDailyReward",
          R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"rewards":[[1,0,3]],"rewardInterval":10})");
    Route(
        "/RewardService/CheckDailyReward",
        R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"currentDay":2,"rewardStatus":true,"rewardInterval":10})");
    StartServer();
    user_->Credit = 100;
    auto* panel = Open<DailyBonusPanel>(PanelType::DailyBounsPanel);
    ASSERT_TRUE(panel);
    engine::Ref<DailyBonusPanel> open(panel);
    panel->OnClickGetReward();
    // Nothing flies; the gold is credited and the panel closes all the same.
    ASSERT_TRUE(RunUntil([&] { return !open; }));
    // The balance stays as it was, since the list holds no money.
    EXPECT_EQ(user_->Credit, 100);
    EXPECT_EQ(user_->Gold, 3);
}

// Sends each module one value outside its range: day 9, ball 5 where the five multipliers have
// indices 0 to 4, and status 9. The replies report success, so it is the modules' own checks that
// must reject them.
TEST_F(DailyTimeRewardsTest, ServerValuesOutOfRangeTakeTheDataErrorPathAndChangeNothing) {
    Route(
        "/RewardService/CheckDailyReward",
        R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"currentDay":9,"rewardStatus":false,"rewardInterval":10})");
    Route("/RewardService/GetDailyBingoState",
          R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"dailyBingoState":{"state":3,
          "baseReward":100,"weightPara":[1,2,3,5,10],"bingoBall":5,"rewards":[[2,0,100]]},"timeStamp":0})");
    Route("/RewardService/CheckBingoTimelyReward", Timely(9));
    StartServer();

    Run(Module<DailyBonusModule>().GetDailyBounsStatus());
    // The module keeps its initial day and starts no countdown.
    EXPECT_EQ(Module<DailyBonusModule>().Day(), 0);
    EXPECT_FALSE(Module<DailyBonusModule>().IsCountingDown());
    // The dialog carries the number that marks a data error.
    EXPECT_NE(DialogText().find("(-3)"), std::string::npos);
    MessageManager::ClearAllMessage();

    Run(Module<DailyBingoModule>().GetDailyBingoState());
    // A rejected reply is dropped whole, so no result is stored from it.
    EXPECT_EQ(Module<DailyBingoModule>().ResultData, nullptr);
    Run(Module<TimeRewardsModule>().CheckTimeRewards(false));
    EXPECT_EQ(Module<TimeRewardsModule>().BingoTimelyState, nullptr);
}

// The daily bingo's state query takes no taps away; a move the player makes holds the input mask
// until its reply.
TEST_F(DailyTimeRewardsTest, TheDailyBingoStateQueryShowsNoMaskAndAMoveShowsOne) {
    const char* reply = R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"dailyBingoState":{"state":1,
          "baseReward":100,"weightPara":[1,2],"bingoBall":0,"rewards":[]},"timeStamp":0})";
    Route("/RewardService/GetDailyBingoState", reply);
    Route("/RewardService/UpdateDailyBingoState", reply);
    StartServer();
    DailyBingoModule::Request move;
    // The record is optional and has to be created before its state can be set.
    move.dailyBingoState = RewardRecords::DailyBingoState{};
    move.dailyBingoState->state = 2;
    const struct {
        const char* name;
        std::function<engine::Coroutine()> routine;
        bool masked;
    } cases[] = {{"state query", [] { return Module<DailyBingoModule>().GetDailyBingoState(); }, false},
                 {"move", [&] { return Module<DailyBingoModule>().UpdateDailyBingoState(move, false); }, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Latched during the polling, because the mask is gone again by the time the routine has
        // ended.
        bool masked = false;
        engine::CoroutineHandle running = CoroutineV2::StartCoroutine(c.routine());
        ASSERT_TRUE(RunUntil([&] {
            masked = masked || root_->IsMaskShown(MainControl::MaskType::Empty);
            return !running.IsRunning();
        }));
        EXPECT_EQ(masked, c.masked);
        // Whether or not it was shown, the mask must not outlast the reply.
        EXPECT_FALSE(root_->IsMaskShown(MainControl::MaskType::Empty));
        EXPECT_NE(Module<DailyBingoModule>().ResultData, nullptr);
    }
}

// The reply has state 0 and a time stamp of 0, so it leaves nothing to wait for and the module
// asks again by itself. The number of such repeats is limited, which keeps the client from
// flooding the server.
TEST_F(DailyTimeRewardsTest, AServerThatKeepsSayingAskAgainIsAskedAFewTimesWithGrowingWaits) {
    Route("/RewardService/GetDailyBingoState",
          R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"dailyBingoState":{"state":0,
          "baseReward":100,"weightPara":[1,2],"bingoBall":0,"rewards":[]},"timeStamp":0})");
    StartServer();
    Run(Module<DailyBingoModule>().GetDailyBingoState());
    engine::Engine::RunFor(5);  // asked again about 1 s later, then about 2 s after that
    // The first request at 0 s, the repeats at about 1 s and 3 s; the next wait is longer and ends
    // after the 5 s run here.
    EXPECT_EQ(Posted("RewardService/GetDailyBingoState"), 3);
    engine::Engine::RunFor(120);
    // Two more minutes bring the count to its limit: the first request plus the permitted repeats,
    // and then silence.
    EXPECT_EQ(Posted("RewardService/GetDailyBingoState"), 1 + DailyBingoModule::MostQuickAsks);
    EXPECT_FALSE(Module<DailyBingoModule>().IsCountingDown() &&
                 Module<DailyBingoModule>().quickAsks() < DailyBingoModule::MostQuickAsks);
}

// Both routes answer with the same state, so the play reply offers the round a second time. The
// module has to remember that it has already asked.
TEST_F(DailyTimeRewardsTest, TheLuckyBonusIsStartedOnceWhenItsFirstStateOffersIt) {
    Route("/RewardService/CheckBingoTimelyReward", Timely(TimeRewardsModule::CanPlayLuckyGame));
    Route("/RewardService/LuckyBonusPlayRequest", Timely(TimeRewardsModule::CanPlayLuckyGame));
    StartServer();
    auto* panel = Open<TimeRewardsPanel>(PanelType::TimeRewardsPanel);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(RunUntil([&] { return Posted("RewardService/LuckyBonusPlayRequest") >= 1; }));
    // Leaves time for a second request to show up.
    engine::Engine::RunFor(2);
    // The play reply reports the same state again: still one request.
    EXPECT_EQ(Posted("RewardService/LuckyBonusPlayRequest"), 1);
    // With the bonus under way the player is given no way to close the panel.
    EXPECT_FALSE(Active(panel->CloseButton));
}

// The state says that a round is already being played, so the panel opens straight onto the board.
// The round is finished and then closed before its delayed steps are due.
TEST_F(DailyTimeRewardsTest, ClosingTheBoardCancelsItsRevealAndWinView) {
    Route("/RewardService/CheckBingoTimelyReward", Timely(TimeRewardsModule::LuckyGamePlaying));
    StartServer();
    auto* panel = Open<TimeRewardsPanel>(PanelType::TimeRewardsPanel);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(RunUntil([&] { return panel->gameObject()->activeSelf(); }));
    LuckyBonusGamePanel& board = *panel->luckyBonusGamePanel;
    // Resumed at once (no lead-in): pattern 2, 0, 2, 1, 2 ends on the fifth pick.
    for (int32_t pick : {4, 0, 8, 1, 6}) board.LuckyGameSelectors[static_cast<size_t>(pick)]->OnClick();
    // Kind 2 comes up on picks one, three and five, which makes three of a kind.
    ASSERT_TRUE(board.isGameEnd);
    // Tile 6 was the fifth pick, so it shows the fifth pattern value, 2.
    EXPECT_EQ(board.LuckyGameSelectors[6]->WinType, SingleLuckyGameSelector::Grand);
    // Called before WinDelay has run out, so the reveal and the winner view are still pending and
    // must be cancelled.
    board.OnClose();
    engine::Engine::RunFor(LuckyBonusGamePanel::WinDelay + 1);
    // Tile 2 was never picked, so nothing but the reveal could have turned it over.
    EXPECT_FALSE(board.LuckyGameSelectors[2]->IsShow);  // no reveal
    EXPECT_FALSE(board.LuckyWinnerView->gameObject()->activeSelf());
    // A closed round leaves nothing behind to be resumed.
    EXPECT_TRUE(LuckyBonusGamePanel::RecoveryData().empty());
}

}  // namespace
