/*
 * Checks the reward widgets on the lobby's bars in a running scene: the daily drawer's arrow, the
 * game-rewards bars, the wheel icons, the piggy bank's hints and the panel for a newly unlocked
 * game. The fixture builds an UpDownBar from its prefab, and most tests let
 * RewardBarWidgets::Attach put the widgets on it. A test then changes the user's values, raises a
 * game event or answers a request, lets the engine run for the length of the animation, and reads
 * the scene objects. Much of the state behind this is static, so it is reset between tests.
 */
#include "app/GameCommonManager.h"
#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/UnLockGamePanel.h"
#include "app/lobby/UpDownBar.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "core/EventManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/GameModuleManager.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/BigWheelView.h"
#include "lobby/rewards/DailyRewardView.h"
#include "lobby/rewards/GameRewardObj.h"
#include "lobby/rewards/GameRewardUIObj.h"
#include "lobby/rewards/LevelUpPanel.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/PiggyBankView.h"
#include "lobby/rewards/RewardBarWidgets.h"
#include "lobby/rewards/RewardModules.h"

namespace {

using Common::Data::CSGameConfig;

// Holds a bar that has finished its start-up, with no feature modules loaded. Tests that need a
// module name its type and initialise it themselves before they attach widgets.
class RewardWidgetsTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        // No feature modules: the drawer has no daily bingo state to ask for.
        GameModuleManager::Reset();
        GameModuleManager::SetExTypes<>();
        LobbyPanelFixture::SetUp();
        auto prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/UpDownBar");
        ASSERT_TRUE(prefab);
        bar_ = engine::Object::Instantiate(*prefab, root())->GetComponent<UpDownBar>();
        // Both views are put on the bar before Init runs. They are bare components without scene
        // parts of their own, so tests that look at such parts supply them or attach a full view.
        bar_->DailyRewardView = bar_->gameObject()->AddComponent<DailyRewardView>();
        bar_->PiggyBankView = bar_->gameObject()->AddComponent<PiggyBankView>();
        // Index 0 is the arrow with the drawer closed and index 1 the arrow with it open.
        for (int i = 0; i < 2; ++i) bar_->DailyButtonArrowSprites.push_back(std::make_shared<engine::Sprite>());
        bar_->StartCoroutine(bar_->Init());
        // Init is a coroutine, so frames have to pass before the bar is ready for a test.
        engine::Engine::RunFrames(2);
    }
    void TearDown() override {
        // These are statics that outlive the fixture object. A game id, bet maximum or suspend key
        // left here would change the outcome of the next test.
        CSGameConfig::OpenGameIdList.clear();
        CSGameConfig::TotalBetMax = 0;
        LobbyGameUpdate::GameSuspendKeys().clear();
        // The suspend flag is stored apart from the keys, so emptying the keys does not by itself
        // lower it.
        LobbyGameUpdate::GameSuspend() = false;
        LobbyPanelFixture::TearDown();
    }
    // Points at a component of the scene object made in SetUp. It is not owned here and must not
    // be deleted.
    UpDownBar* bar_ = nullptr;
};

TEST_F(RewardWidgetsTest, TheDailyDrawerTurnsTheBarArrowAndTheLobbyTurnsItBack) {
    EXPECT_EQ(bar_->DailyButtonArrow->sprite(), bar_->DailyButtonArrowSprites[0]);
    bar_->OnClickDailyBtn();
    EXPECT_EQ(bar_->DailyButtonArrow->sprite(), bar_->DailyButtonArrowSprites[1]);
    bar_->StartCoroutine(bar_->OnBackToLobby());
    // No frame runs between starting the coroutine and this check, so the arrow has to turn back
    // before the coroutine's first wait.
    EXPECT_EQ(bar_->DailyButtonArrow->sprite(), bar_->DailyButtonArrowSprites[0]);
}

// The top bar's game-rewards bar follows the bets: its fill and percentage while it fills, the
// collect button alone once full; its button opens the redeem-at-once panel before that and the
// full bar's panel after. A hidden bar stops listening.
TEST_F(RewardWidgetsTest, TheGameRewardsBarShowsItsFillAndOpensThePanelThatFitsIt) {
    // The value that counts as full. With it 1000 shows as 33.33% and 3000 as 100%, the latter
    // without decimals.
    CSGameConfig::TotalBetMax = 3000;
    RewardBarWidgets::Attach(*bar_);
    auto* widget = dynamic_cast<GameRewardUIObj*>(bar_->GameRewardUIObj.Get());
    ASSERT_TRUE(widget);
    bar_->StartCoroutine(widget->Init());
    // Its object carries the bar's two store-collect notices; the scene's notice plays the second.
    auto* notice = widget->gameObject()->GetComponent<StoreCollectObjAnimMag>();
    auto* notice2 = widget->gameObject()->GetComponent<StoreCollectObj2AnimMag>();
    ASSERT_TRUE(notice && notice2);
    widget->PresentAinmation(0);
    EXPECT_FALSE(notice->IsPlaying());
    EXPECT_TRUE(notice2->IsPlaying());
    const struct {
        int32_t value;
        const char* text;
        float slider;
        bool full;
        PanelType opens;
    } cases[] = {{1000, "33.33%", 0.3333f, false, PanelType::GameRewardRedeemImmediately},
                 {3000, "100%", 1.0f, true, PanelType::GameRewardsPanel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        user_->SetGameRewardsValue(c.value);
        // The bar glides to a new value over BarSeconds. Reading it earlier would catch it on the
        // way, and the extra tenth covers the last frame.
        engine::Engine::RunFor(GameRewardUIObj::BarSeconds + 0.1);
        EXPECT_EQ(widget->GRPercentage->text(), c.text);
        // One third differs from 0.3333 by about 0.00003, well within the tolerance.
        EXPECT_NEAR(widget->GRValueBar->value(), c.slider, 1e-4);
        EXPECT_EQ(widget->GRButton->activeSelf(), c.full);
        EXPECT_EQ(widget->GRBarObj->activeSelf(), !c.full);
        EXPECT_EQ(widget->InfoButton->activeSelf(), !c.full);
        if (c.full)
            widget->OnClickCollectBtn();
        else
            widget->OnClickInfoBtn();
        // Panels load over several frames, so the test waits for the entry to report that it is
        // done.
        ASSERT_TRUE(RunUntil([&] { return PanelManager::Instance().Entry(c.opens)->IsLoadDone; }));
        // Clears the panel away and gives the scene a frame, so that the next case starts with
        // none open.
        PanelManager::Instance().RemoveAllPanel();
        engine::Engine::RunFrames(1);
    }
    widget->gameObject()->SetActive(false);
    user_->SetGameRewardsValue(1500);
    // 1500 of 3000 would read 50%. The old text shows that the hidden bar did not hear the change.
    EXPECT_EQ(widget->GRPercentage->text(), "100%");
}

// The quests row's bar says its fill as soon as it shows, follows the bets while shown, and shows
// the collect button alone once full.
TEST_F(RewardWidgetsTest, TheQuestsRowsGameRewardsBarShowsItsFillAtOnceAndFollowsTheBets) {
    CSGameConfig::TotalBetMax = 3000;
    // Set before the bar is shown, because the first check is about the value it finds on showing.
    user_->SetGameRewardsValue(1000);
    // The row's bar as the quests page's row template lays it out.
    engine::GameObject* bar = Place("GameRewardsObj", root(), {0, 0}, {740, 80})->gameObject();
    // ShowOn is given just the row's bar object, so the widget has to find its parts among these
    // children. The names and the nesting under "Bar" must match what it looks for.
    engine::GameObject* fill = Place("Bar", bar->transform(), {0, 0}, {240, 30})->gameObject();
    Place("Value", fill->transform(), {0, 0}, {200, 16})->gameObject()->AddComponent<engine::Slider>();
    Place("Percentage", fill->transform(), {0, 0}, {80, 20})->gameObject()->AddComponent<engine::Text>();
    for (const char* name : {"InfoBtn", "CollectBtn", "CollectTime"}) Place(name, bar->transform(), {0, 0}, {30, 30});
    GameRewardObj::ShowOn(bar);
    GameRewardObj::ShowOn(bar);  // a row shown again keeps its one widget
    ASSERT_EQ(bar->GetComponents<GameRewardObj>().size(), 1u);
    auto* widget = bar->GetComponent<GameRewardObj>();
    // Read with no frame in between: the first fill is set outright, while the later change to
    // 3000 glides and needs BarSeconds.
    EXPECT_EQ(widget->GRPercentage->text(), "33.33%");
    EXPECT_NEAR(widget->GRValueBar->value(), 0.3333f, 1e-4);
    EXPECT_TRUE(widget->InfoButton->activeSelf());
    EXPECT_FALSE(widget->GRButton->activeSelf());
    EXPECT_FALSE(widget->GRCollectTime->activeSelf());

    user_->SetGameRewardsValue(3000);
    engine::Engine::RunFor(GameRewardObj::BarSeconds + 0.1);
    EXPECT_EQ(widget->GRPercentage->text(), "100%");
    EXPECT_FLOAT_EQ(widget->GRValueBar->value(), 1.0f);
    EXPECT_TRUE(widget->GRButton->activeSelf());
    EXPECT_FALSE(widget->GRBarObj->activeSelf());
    EXPECT_FALSE(widget->InfoButton->activeSelf());

    // As with the top bar, hiding ends the listening, so 1500 leaves the text at 100%.
    bar->SetActive(false);
    user_->SetGameRewardsValue(1500);
    EXPECT_EQ(widget->GRPercentage->text(), "100%");
}

// The wheel icon's fill moves to each spin's estimate over half a second, from where it stands.
TEST_F(RewardWidgetsTest, TheBigWheelIconsFillMovesToEachSpinsEstimateOverHalfASecond) {
    // SetUp left the module list empty. The wheel module is named and initialised before Attach,
    // so that it is there when the wheel view is made.
    GameModuleManager::Reset();
    GameModuleManager::SetExTypes<BigWheelModule>();
    GameModuleManager::ExInitialize();
    RewardBarWidgets::Attach(*bar_);
    auto* view = dynamic_cast<BigWheelView*>(bar_->DownBigWheelView.Get());
    ASSERT_TRUE(view && view->iconSlider);
    // 100 of 1000 is the 0.1 set on the slider. Adding a bet of 400 makes 500 of 1000, so the
    // estimate is 0.5 at once while the slider still has to travel there.
    view->tempNextTargetBetAmount = 1000;
    view->tempBetAmount = 100;
    view->iconSlider->SetValue(0.1f);
    view->AddTempSliderValue(400);
    EXPECT_NEAR(view->tempBetPercentage, 0.5f, 1e-6);
    EXPECT_NEAR(view->iconSlider->value(), 0.1f, 0.02f) << "the fill starts where it stands";
    engine::Engine::RunFor(BigWheelView::SliderSeconds / 2);
    // The bounds just exclude both ends, 0.1 and 0.5, so the check holds whatever the exact pace
    // of the movement.
    EXPECT_GT(view->iconSlider->value(), 0.12f);
    EXPECT_LT(view->iconSlider->value(), 0.48f) << "still on its way";
    engine::Engine::RunFor(BigWheelView::SliderSeconds / 2 + 0.05);
    EXPECT_NEAR(view->iconSlider->value(), 0.5f, 1e-4);
}

// The bar carries two wheel icons: the bottom bar's in the lobby, which takes taps, and the top
// bar's inside a slot game, which follows that game's spins; each hears spins only while shown.
TEST_F(RewardWidgetsTest, TheTopBarsWheelIconShowsInASlotGameAndFollowsItsSpins) {
    GameModuleManager::Reset();
    GameModuleManager::SetExTypes<BigWheelModule>();
    GameModuleManager::ExInitialize();
    RewardBarWidgets::Attach(*bar_);
    auto* up = dynamic_cast<BigWheelView*>(bar_->UpBigWheelView.Get());
    auto* down = dynamic_cast<BigWheelView*>(bar_->DownBigWheelView.Get());
    ASSERT_TRUE(up && down);
    ASSERT_NE(up, down);
    EXPECT_FALSE(up->isDownBarUIObj);
    ASSERT_TRUE(up->buttonBoard && down->buttonBoard && up->iconSlider);
    bar_->StartCoroutine(up->Init());
    down->Show();
    EXPECT_FALSE(up->root->activeSelf());
    EXPECT_TRUE(down->root->activeSelf());
    EXPECT_TRUE(down->buttonBoard->enabled());
    // Raises the event a slot game sends for a spin, with the bet as the single element of its
    // parameter array.
    const auto spin = [](int32_t bet) {
        Common::Event::EventManager::SlotGameToLobbyEvent()->DispatchCallback(
            Korvane::Slot::SlotGameToLobbyUpdate::ON_SPIN_DOWN, engine::ObjectArray{engine::Any(bet)});
    };
    // Set before OnEnterGame, because which of the two icons shows depends on the kind of game
    // entered.
    LobbyController::LobbyGameType = LobbyGameType::SlotGame;
    bar_->OnEnterGame();
    EXPECT_TRUE(up->root->activeSelf());
    EXPECT_FALSE(up->buttonBoard->enabled()) << "the top bar's icon takes no taps";
    EXPECT_FALSE(down->root->activeSelf());
    // Both icons get the same target and neither has a bet yet, so a difference after the spin can
    // come just from which of them is listening.
    up->tempNextTargetBetAmount = down->tempNextTargetBetAmount = 1000;
    spin(300);
    EXPECT_EQ(up->tempBetAmount, 300);
    EXPECT_EQ(down->tempBetAmount, 0) << "the hidden copy does not hear the spin";
    LobbyController::LobbyGameType = LobbyGameType::None;
    bar_->StartCoroutine(bar_->OnBackToLobby());
    EXPECT_FALSE(up->root->activeSelf());
    EXPECT_TRUE(down->root->activeSelf());
    // Now the roles are swapped: the top icon keeps its 300 from the game, and the bottom one goes
    // from 0 to 300.
    spin(300);
    EXPECT_EQ(up->tempBetAmount, 300);
    EXPECT_EQ(down->tempBetAmount, 300);
}

TEST_F(RewardWidgetsTest, ALockedPiggyBankShowsItsUnlockLevelAndKeepsItsPanelClosed) {
    RewardModules::BindHooks();
    GameModuleManager::ExInitialize();
    auto locked = std::make_shared<Pellarine::Lobby::DataStruct::RewardService_UpdatePiggyBankState_Response>();
    locked->piggyBankState.emplace();
    // Stands in for a server reply: the bank opens at grade 12, which the fixture's player has not
    // reached.
    locked->unlockGrade = 12;
    GameModuleManager::Get<PiggyBankModule>().ResultData = locked;
    auto* view = static_cast<PiggyBankView*>(bar_->PiggyBankView.Get());
    view->gradeUnlockText = Place("Hint", root(), {0, 0}, {10, 10})->gameObject()->AddComponent<engine::Text>();
    // The hint object is the text's own object, so its active flag tells whether the hint is on
    // screen.
    view->underLevelObj = view->gradeUnlockText->gameObject();
    bar_->OnClickPiggyBtn();
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(PanelManager::Instance().Entry(PanelType::PiggyBankPanel)->IsActive);
    EXPECT_TRUE(view->underLevelObj->activeSelf());
    // The hint takes itself away after HintSeconds, without another tap.
    engine::Engine::RunFor(PiggyBankView::HintSeconds + 0.1);
    EXPECT_FALSE(view->underLevelObj->activeSelf());
    GameModuleManager::Reset();
    GameModuleManager::SetExTypes<>();
}

// A state reply that finds a full pig after a return from a game shows, for three seconds, the end
// time of the pig that ends first (silver on a tie); the first reply of the visit shows none.
TEST_F(RewardWidgetsTest, AFullPigShowsTheEndTimeOfThePigThatEndsFirstOnceAfterAReturnFromAGame) {
    // The string is shared with the server's handler, which keeps its own pointer to it. The
    // handler runs on the server's thread, so both the write and the read take the mutex.
    auto reply = std::make_shared<std::string>();
    // Sets what the next state request will be answered with. Both pigs have a maximum of 1000, so
    // 1000 coins is a full pig and 500 one half way.
    const auto pigs = [&](int32_t silverCoin, int32_t silverEnd, int32_t goldCoin, int32_t goldEnd) {
        std::lock_guard lock(mutex_);
        *reply = R"({"retstatus":{"statuscode":1000,"statusMsg":"ok"},"unlockGrade":1,"price_unit":100,)"
                 R"("piggyBankState":{"state":1,"silverPigMin":100,"silverPigMax":1000,"silverPigCoin":)" +
                 std::to_string(silverCoin) + R"(,"silverPigTimeStamp":)" + std::to_string(silverEnd) +
                 R"(,"goldPigMin":100,"goldPigMax":1000,"goldPigCoin":)" + std::to_string(goldCoin) +
                 R"(,"goldPigTimeStamp":)" + std::to_string(goldEnd) + "}}";
    };
    // Registered before StartServer, so the first request already finds this answer.
    server_.Post("/Piggybank/GetStatus", [&, reply](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        res.set_content(*reply, "application/json");
    });
    StartServer();
    GameModuleManager::SetExTypes<PiggyBankModule>();
    GameModuleManager::ExInitialize();
    // Drops the bare view from SetUp, so that the one read below is the view Attach puts there,
    // complete with its count-down objects.
    bar_->PiggyBankView = nullptr;
    RewardBarWidgets::Attach(*bar_);
    auto* view = dynamic_cast<PiggyBankView*>(bar_->PiggyBankView.Get());
    ASSERT_TRUE(view && view->countDownObj && view->maxLab);
    ASSERT_EQ(view->timeEndObj.size(), 2u);

    // Both values stay below 2147483647, the largest an int32_t can hold.
    constexpr int32_t later = 2'000'000'000, earlier = 1'900'000'000;
    pigs(1000, later, 1000, later);
    bar_->StartCoroutine(view->Init());
    // The label shows that the first reply has been handled. Without this wait, the check that no
    // count-down shows would pass before any reply came.
    ASSERT_TRUE(RunUntil([&] { return view->maxLab->activeSelf(); }));
    EXPECT_FALSE(view->countDownObj->activeSelf());

    // The devserver fills the pigs from bingo rounds as well as slot spins, so a return from either
    // reads them again.
    const struct {
        const char* name;
        LobbyGameType from;
        int32_t silverCoin, silverEnd, goldCoin, goldEnd;
        int32_t shown;  // 1 gold, 2 silver
    } cases[] = {{"both full, equal end times", LobbyGameType::SlotGame, 1000, later, 1000, later, 2},
                 {"both full, gold ends first", LobbyGameType::SlotGame, 1000, later, 1000, earlier, 1},
                 {"gold full alone", LobbyGameType::SlotGame, 500, 0, 1000, later, 1},
                 {"silver full alone, from a bingo game", LobbyGameType::BingoGame, 1000, later, 500, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyController::LobbyGameType = c.from;
        // The game type and the reply must both be in place before BackToLobbyUpdate, which sets
        // off the new request.
        pigs(c.silverCoin, c.silverEnd, c.goldCoin, c.goldEnd);
        view->BackToLobbyUpdate();
        ASSERT_TRUE(RunUntil([&] { return view->countDownObj->activeSelf(); }));
        EXPECT_EQ(view->piggyCountDownState, c.shown);
        // timeEndObj is indexed by the state less one: gold (1) uses entry 0 and silver (2) entry
        // 1. In the second case gold ends at 1900000000, before silver's 2000000000, so entry 0
        // shows.
        EXPECT_EQ(view->timeEndObj[0]->activeSelf(), c.shown == 1);
        EXPECT_EQ(view->timeEndObj[1]->activeSelf(), c.shown == 2);
        // The mark of a return is already lowered once the hint shows, so one return gives one
        // hint.
        EXPECT_FALSE(view->isStateChange);
        // The hint has to be gone before the next case, or that case's wait would be met by the
        // old one.
        engine::Engine::RunFor(PiggyBankView::HintSeconds + 0.1);
        EXPECT_FALSE(view->countDownObj->activeSelf());
    }
    LobbyController::LobbyGameType = LobbyGameType::None;
}

TEST_F(RewardWidgetsTest, TheGameUnlockCheckOpensTheUnlockPanelWhoseCloseLiftsTheLevelUpHold) {
    // The table row, the open-game list and the player's level have to agree: game 4 unlocks at
    // level 6, is listed as open, and the player is given level 6.
    TableManager::AddTable(R"({"ClassName": "#game", "Sheets": {"g": {"ClassName": "#gameId", "Rows": [
        {"Id": 4, "Name": "Four", "UnlockLevel": 6, "Status": 2}]}}})",
                           false);
    CSGameConfig::OpenGameIdList = {4};
    user_->SetLevel(6);
    LevelUpPanel::BindHooks();
    LobbyShellHooks::Instance().lobbyGameType = [] { return 1; };
    // Places the hold by hand under the level-up panel's key. Closing the unlock panel is expected
    // to lift the hold kept under that same key.
    GameCommonManager::Instance()->OnLobbySuspend(LevelUpPanel::SuspendKey);

    LevelUpPanel::CheckGameUnlock();
    ASSERT_TRUE(RunUntil([] { return PanelManager::Instance().Entry(PanelType::UnLoackGamePanel)->IsLoadDone; }));
    auto* panel =
        dynamic_cast<UnLockGamePanel*>(PanelManager::Instance().Entry(PanelType::UnLoackGamePanel)->Panel.Get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->gameID(), 4);
    // Opening the panel alone must not release the lobby; the hold lasts until OnClose, which
    // lifts it without a frame passing.
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());
    panel->OnClose();
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
}

}  // namespace
