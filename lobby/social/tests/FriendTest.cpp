/*
 * Checks the friend panel from list to payout: rows built from the graph, a friend's card loaded
 * from the server, and invitations that earn credit. The fixture signs in to Facebook first, so a
 * panel can query the graph as soon as it opens. An invitation takes its recipients from the
 * scripted request dialog, goes to the test server, and is checked on both sides, in the client's
 * credit and in the server's. The friend manager, the invite limit and the reward hooks are shared
 * state that has to be put back after use.
 */
#include "app/lobby/InstallFriendItem.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/social/FriendPanel.h"
#include "lobby/social/ProfilePanel.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/tests/SocialServerFixture.h"
#include "ui/effects/BonusTextAnimMag.h"

namespace {

using Common::Data::CSGameConfig;
using Engine::Facebook::FacebookManager;

class FriendTest : public socialtest::SocialServerFixture {
protected:
    void SetUp() override {
        SocialServerFixture::SetUp();
        SocialPanels::BindHooks();
        GameDatasManager::Register(std::make_shared<Common::Data::LoginData>());
        // The panel chooses its behaviour by this platform: the guest test gets another panel, and
        // the Apple test an empty list.
        GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
        // High enough not to matter, except in the test that lowers it to 3.
        CSGameConfig::InviteFriendLimit = 50;
        bool signedIn = false;
        FacebookManager::ExLogin([&](bool success) { signedIn = success; });
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without a login.
        ASSERT_TRUE(RunUntil([&] { return signedIn; }));
    }
    void TearDown() override {
        // The friend manager is static, and what it holds would otherwise carry over into the next
        // test.
        FriendPanel::_manager.reset();
        CSGameConfig::InviteFriendLimit = 0;
        SocialServerFixture::TearDown();
    }
    // Reads the names from the rows on show, in container order. Children without an
    // InstallFriendItem and inactive rows are passed over, so they do not count as friends.
    static std::vector<std::string> Names(FriendPanel& panel) {
        std::vector<std::string> names;
        engine::Transform* content = panel.InstallPanelScrollRect->itemContainer();
        for (int32_t i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->gameObject()->GetComponent<InstallFriendItem>();
                row && row->gameObject()->activeSelf())
                names.push_back(row->FriendName->text());
        return names;
    }
    // Gives null when the panel that opened is not a FriendPanel, so callers assert the result
    // before using it.
    FriendPanel* OpenFriends() {
        auto* panel = dynamic_cast<FriendPanel*>(Open(PanelType::FriendPanel));
        if (panel) engine::Engine::RunFrames(2);  // the list lays its rows out
        return panel;
    }
};

TEST_F(FriendTest, TheFriendListComesFromTheGraphOnceARunAndARowOpensTheFriendsCardFromTheServer) {
    FriendPanel* panel = OpenFriends();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Friend 1", "Friend 2", "Friend 3"}));
    EXPECT_FALSE(panel->FriendLessPanel->activeSelf());
    EXPECT_EQ(sdk_->CallsTo("API").size(), 1u);

    engine::Transform* content = panel->InstallPanelScrollRect->itemContainer();
    content->GetChild(0)->gameObject()->GetComponent<InstallFriendItem>()->OnClickProfile();
    PanelManager& manager = PanelManager::Instance();
    // The entry can exist before its panel has loaded, so both are awaited before the panel
    // pointer is read.
    ASSERT_TRUE(RunUntil(
        [&] { return manager.Entry(PanelType::ProfilePanel) && manager.Entry(PanelType::ProfilePanel)->IsLoadDone; }));
    auto* card = dynamic_cast<ProfilePanel*>(manager.Entry(PanelType::ProfilePanel)->Panel.Get());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->TextName->text(), "Friend 1");
    EXPECT_EQ(card->TextLevel->text(), "8");
    EXPECT_EQ(card->TextMoney->text(), "1,250,000");
    EXPECT_FALSE(card->AvatarButton[0]->activeSelf());

    // A second opening shows the kept list without asking the graph again.
    panel->OnClose();
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(OpenFriends());
    EXPECT_EQ(sdk_->CallsTo("API").size(), 1u);
}

TEST_F(FriendTest, InvitedFriendsArePaidOnceEachAndOnlyUpToTheLimit) {
    FriendPanel* panel = OpenFriends();
    ASSERT_TRUE(panel);
    const int64_t start = user_->Credit;
    // Queues the ids the request dialog will return as chosen. Two new friends at 1000 each give
    // the 2000 checked below.
    sdk_->appRequestRecipients.Push({"1000000000000101", "1000000000000102"});
    panel->SendInvite();
    ASSERT_TRUE(RunUntil([&] { return user_->Credit != start; }));
    EXPECT_EQ(user_->Credit, start + 2000);
    EXPECT_EQ(ServerCredit(), start + 2000);
    EXPECT_EQ(*GameDatasManager::Get<Common::Data::FriendData>().SendFriendList,
              (std::vector<std::string>{"1000000000000101", "1000000000000102"}));

    // The same friends again: the "already invited" notice and nothing sent.
    const size_t requests = server_->Requests().size();
    // The order is swapped, so the friends must be recognised by id and not by their place in the
    // list.
    sdk_->appRequestRecipients.Push({"1000000000000102", "1000000000000101"});
    panel->SendInvite();
    // Nothing is expected to happen, so there is no condition to wait for; thirty frames give a
    // stray request time to show.
    engine::Engine::RunFrames(30);
    EXPECT_EQ(server_->Requests().size(), requests);
    EXPECT_EQ(user_->Credit, start + 2000);

    // With the limit at 3 only the first of two new friends is kept and paid.
    CSGameConfig::InviteFriendLimit = 3;
    // Two friends are already on the list, so a limit of 3 leaves one place: the id ending in 103
    // takes it for 1000, and fb-friend-1 goes unpaid.
    sdk_->appRequestRecipients.Push({"1000000000000103", "fb-friend-1"});
    panel->SendInvite();
    ASSERT_TRUE(RunUntil([&] { return user_->Credit != start + 2000; }));
    EXPECT_EQ(user_->Credit, start + 3000);
    EXPECT_EQ(ServerCredit(), start + 3000);

    // Friends paid for before (the invited list lives in memory only) are refused by the server.
    EXPECT_EQ(Status(Lobby("FriendService/SendInviteList", {{"sendlist", {"1000000000000101"}}})),
              LobbyStatus::RequestRefused);
    EXPECT_EQ(ServerCredit(), start + 3000);
}

// The invitation's reward comes with the reward effect of its first reward's amount, and lands
// with its coins.
TEST_F(FriendTest, AnInvitationsRewardFliesInWithTheRewardEffect) {
    // With this hook set, the credit waits for the coins of the effect, so the test can observe
    // the moment before it lands.
    LobbyPanelHooks::Instance().playRewardEffect = &RewardFx::PlayOnCanvas;
    LuncherCoin::BindHooks();
    FriendPanel* panel = OpenFriends();
    ASSERT_TRUE(panel);
    const int64_t start = user_->Credit;
    // The effect object is static. Clearing it makes the wait below end on the effect of this
    // invitation, not on an older one.
    RewardFx::RewardFxObj = nullptr;
    sdk_->appRequestRecipients.Push({"1000000000000101", "1000000000000102"});
    panel->SendInvite();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(RewardFx::RewardFxObj); }));
    EXPECT_EQ(RewardFx::RewardFxObj->Bonustext->text(), "<size=60>+</size><size=45>2,000</size>");
    // The effect is already on show with its amount, yet the client's credit has not moved; it
    // changes when the coins arrive.
    EXPECT_EQ(user_->Credit, start);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return user_->Credit != start; }, engine::RunLimit::Seconds(10)));
    EXPECT_EQ(user_->Credit, start + 2000);
    EXPECT_EQ(ServerCredit(), start + 2000);
    // These hooks are shared as well; left in place, they would make later tests wait for coins.
    LobbyPanelHooks::Instance().playRewardEffect = nullptr;
    BonusTextAnimMag::SetCoinLauncher({});
    BonusTextAnimMag::SetLightPositionOf({});
}

TEST_F(FriendTest, AGuestGetsTheConnectPanelAndAnAppleFriendListIsEmptyWithoutAQuery) {
    GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Guest;
    PanelManager& manager = PanelManager::Instance();
    // Started directly and not through OpenFriends, because a guest ends up with the connect panel
    // instead of the one requested.
    CoroutineV2::StartCoroutine(manager.AddObject(PanelType::FriendPanel, canvasObject, PopType::None, {}));
    ASSERT_TRUE(RunUntil([&] {
        return manager.Entry(PanelType::ConnectFBPanel) && manager.Entry(PanelType::ConnectFBPanel)->IsLoadDone;
    }));
    engine::Engine::RunFrames(1);
    // The friend panel's entry is still there, but it holds no panel.
    EXPECT_FALSE(manager.Entry(PanelType::FriendPanel)->Panel);

    GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Apple;
    FriendPanel* panel = OpenFriends();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->FriendLessPanel->activeSelf());
    // Covers the whole test: neither the guest's attempt nor the Apple player's opening queried
    // the graph, although SetUp had signed in to Facebook.
    EXPECT_TRUE(sdk_->CallsTo("API").empty());
}

}  // namespace
