/*
 * Tests the panel that offers a newly unlocked game after a level-up and the panel that sells an
 * avatar. For the first, the fixture sets up game tables, a lobby list and a running bingo game
 * held under the panel's own suspend key; the tests check which game is offered and that the hold
 * is lifted however the panel closes. For the second, a routed server reply decides whether credit
 * and unlock list change. The game lists and suspend keys are static, so TearDown clears them.
 */
#include "app/GameCommonManager.h"
#include "app/LobbyGameUpdate.h"
#include "app/lobby/BuyCheckPanel.h"
#include "app/lobby/UnLockGamePanel.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LobbyData.h"

namespace {

using Common::Data::CSGameConfig;

class UnlockAndAvatarTest : public lobbytest::LobbyPanelFixture {
protected:
    // The order of the lists matters. Open games are tried as 5, 9, 7, 8, while the lobby shows 9,
    // 8, 7, so a game's place in one list says nothing about its place in the other.
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        TableManager::AddTable(R"({"ClassName": "#game", "Sheets": {"g": {"ClassName": "#gameId", "Rows": [
            {"Id": 5, "Name": "Soon", "UnlockLevel": 10, "Status": 3}, {"Id": 7, "Name": "Seven", "UnlockLevel": 10, "Status": 1},
            {"Id": 8, "Name": "Eight", "UnlockLevel": 10, "Status": 2}, {"Id": 9, "Name": "Nine", "UnlockLevel": 12, "Status": 1}]}}})",
                               false);
        TableManager::AddTable(
            R"({"ClassName": "#string", "Rows": [{"Id": 841, "Eng": "New game!"}, {"Id": 843, "Eng": "Play"},
            {"Id": 864, "Eng": "Buy"}, {"Id": 1204, "Eng": "No network"}]})",
            false);
        CSGameConfig::OpenGameIdList = {5, 9, 7, 8};
        auto lobby = std::make_shared<Common::Data::LobbyData>();
        lobby->GameList.emplace();
        for (int32_t id : {9, 8, 7})
            lobby->GameList->push_back(
                std::make_shared<GameIconSingleData>(id, GameStatus::Hot, LobbyGameType::BingoGame, 1));
        GameDatasManager::Register(lobby);
        lobby_ = lobby.get();
        user_->SetLevel(10);
        // A bingo game is open and held by the level-up panel.
        LobbyShellHooks::Instance().lobbyGameType = [] { return 1; };
        GameCommonManager::Instance()->OnLobbySuspend(UnLockGamePanel::LevelUpSuspendKey);
        PanelManager::Hooks().stringMsg = [](int32_t row) { return "M" + std::to_string(row); };
        // The games offered are downloaded already.
        PanelManager::Hooks().checkIsCache = [](int32_t) { return true; };
        // Only the text is recorded. Both callbacks are dropped and no message is returned, so the
        // test goes no further than the question.
        PanelManager::Hooks().yesNoDialog = [this](const std::string& msg, std::function<void()>,
                                                   std::function<void()>) -> std::shared_ptr<MessageData> {
            asked_.push_back(msg);
            return nullptr;
        };
    }
    void TearDown() override {
        CSGameConfig::OpenGameIdList.clear();
        LobbyGameUpdate::GameSuspendKeys().clear();
        LobbyGameUpdate::GameSuspend() = false;
        LobbyPanelFixture::TearDown();
    }

    // Null is an expected result here: a panel that closes itself while opening leaves its manager
    // entry empty.
    UnLockGamePanel* Open() {
        engine::CoroutineHandle opening = CoroutineV2::StartCoroutine(
            PanelManager::Instance().AddObject(PanelType::UnLoackGamePanel, canvasObject, PopType::None, {}));
        RunUntil([&] { return !opening.IsRunning(); });
        return dynamic_cast<UnLockGamePanel*>(PanelManager::Instance().Entry(PanelType::UnLoackGamePanel)->Panel.Get());
    }

    // The prefab is instantiated directly under the root, so the panel manager has no part in the
    // purchase tests.
    BuyCheckPanel* BuyPanel() {
        auto prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/BuyCheckPanel");
        return engine::Object::Instantiate(*prefab, root())->GetComponent<BuyCheckPanel>();
    }

    Common::Data::LobbyData* lobby_ = nullptr;
    std::vector<std::string> asked_;
};

// Game 8 suits level 10 as well, but it stands after 7 in the open list, so 7 is taken.
TEST_F(UnlockAndAvatarTest, TheFirstOpenGameOfTheNewLevelIsOfferedAndPlayNowOpensIt) {
    CSGameConfig::SetUnLockGamePopFlag(true);
    UnLockGamePanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->gameID(), 7);  // 5 is coming soon, 9 unlocks later
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->NewGameUnLockText->text(), "New game!");
    EXPECT_EQ(panel->PlayNowBtnText->text(), "Play");
    EXPECT_FALSE(panel->ShareToggle->gameObject()->activeSelf());
    EXPECT_FALSE(panel->ShareText->gameObject()->activeSelf());
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());

    panel->OnPlay();
    // Game 7 is third in the lobby list 9, 8, 7, and positions count from 0.
    EXPECT_EQ(lobby_->UnlockGameDownloadIdx, 2);
    EXPECT_FALSE(CSGameConfig::UnLockGamePopFlag());
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
    EXPECT_FALSE(PanelManager::Instance().Entry(PanelType::UnLoackGamePanel)->IsActive);
    EXPECT_EQ(asked_, std::vector<std::string>{"M401"});  // the panel manager asks to play it
}

// At level 10 a game is there but the flag is off; at level 11 the flag is on but no game has that
// unlock level. The games of level 10 are not offered again at 11, so the level has to match
// exactly.
TEST_F(UnlockAndAvatarTest, WithoutTheFlagOrAGameThePanelClosesUnseenAndLiftsTheLevelUpHold) {
    for (int32_t level : {10, 11}) {
        SCOPED_TRACE(level);
        user_->SetLevel(level);
        CSGameConfig::SetUnLockGamePopFlag(level != 10);
        // The first pass lifts the hold, so it is set anew for each level; otherwise the last
        // check would pass without the panel doing anything.
        GameCommonManager::Instance()->OnLobbySuspend(UnLockGamePanel::LevelUpSuspendKey);
        EXPECT_FALSE(Open());  // closed within its Init, never shown
        engine::Engine::RunFrames(1);
        EXPECT_FALSE(canvasObject->GetComponentInChildren<UnLockGamePanel>(true));
        EXPECT_FALSE(PanelManager::Instance().Entry(PanelType::UnLoackGamePanel)->IsActive);
        // The flag is used up even when no game was found, so the offer does not come back later.
        EXPECT_FALSE(CSGameConfig::UnLockGamePopFlag());
        EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
    }
}

// The reply's -1500 takes the credit from 5000 to 3500. Its avatar list holds 1 and 3, yet only 3
// is stored: the bought id is added to the unlock list, and the reply's list is not copied.
TEST_F(UnlockAndAvatarTest, ABoughtAvatarIsPaidFromTheReplyUnlockedAndTheCallbackRuns) {
    Route("/LoginService/UnLockAvatorId",
          R"({"retstatus": {"statuscode": 1000}, "credit": [[2, 0, -1500]], "avatarList": [1, 3]})");
    StartServer();
    user_->Credit = 5000;
    BuyCheckPanel* panel = BuyPanel();
    int completed = 0;
    CoroutineV2::StartCoroutine(panel->InitPanel(AvatarSingleData{3, 1500}, [&] { ++completed; }));
    // No frame has run since the start, so InitPanel must show the panel and fill in its texts
    // before it first waits.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->MoneyValue->text(), "1,500");
    EXPECT_EQ(panel->BuyBtnText->text(), "Buy");

    panel->OnCheckBuying();
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
    EXPECT_EQ(Bodies(), std::vector<std::string>{R"(/LoginService/UnLockAvatorId {"Id":3})"});
    EXPECT_EQ(user_->Credit, 3500);
    EXPECT_EQ(user_->AvatarUnlockList, std::vector<int32_t>{3});
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Any change made before the reply would show here: the unlock list is still unset, not merely
// empty, and the panel stays open because the purchase did not complete.
TEST_F(UnlockAndAvatarTest, ARefusedPurchaseEndsInTheCommonErrorAndUnlocksNothing) {
    Route("/LoginService/UnLockAvatorId", R"({"retstatus": {"statuscode": 1204, "statusMsg": "poor"}})");
    StartServer();
    BuyCheckPanel* panel = BuyPanel();
    int completed = 0;
    CoroutineV2::StartCoroutine(panel->InitPanel(AvatarSingleData{2, 900}, [&] { ++completed; }));
    panel->OnCheckBuying();
    EXPECT_EQ(DialogText(), "S37\n(1204)");
    EXPECT_TRUE(root_->IsDoForceLogout);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(user_->AvatarUnlockList.has_value());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(UnlockAndAvatarTest, BuyingOfflineOnlySaysSo) {
    // The route would accept the purchase, so an empty request list shows that nothing was sent,
    // not that the server refused.
    Route("/LoginService/UnLockAvatorId", R"({"retstatus": {"statuscode": 1000}})");
    StartServer();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    BuyCheckPanel* panel = BuyPanel();
    CoroutineV2::StartCoroutine(panel->InitPanel(AvatarSingleData{2, 900}, {}));
    panel->OnCheckBuying();
    // This text is string row 1204. In the refused purchase the same number is a status code and
    // leads to another message.
    EXPECT_EQ(DialogText(), "No network");
    engine::Engine::RunFrames(10);
    EXPECT_TRUE(Bodies().empty());
    EXPECT_FALSE(root_->IsDoForceLogout);
}

}  // namespace
