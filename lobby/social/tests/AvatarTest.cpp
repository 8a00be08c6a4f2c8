#include "data/bundles/CommonSourceManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "lobby/social/AvatarItem.h"
#include "lobby/social/PlayerProfile.h"
#include "lobby/social/ProfilePanel.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/tests/SocialServerFixture.h"

namespace {

using Common::Data::CSGameConfig;

class AvatarTest : public socialtest::SocialServerFixture {
protected:
    void SetUp() override {
        SocialServerFixture::SetUp();
        auto icons = std::make_unique<AvatarIconSetting>(8);
        for (int i = 0; i <= 8; ++i)
            icons->SourceIcon.push_back(
                engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), "avatar" + std::to_string(i)));
        CommonSourceManager::Instance()->AvatarIcon = std::move(icons);
        SocialPanels::BindHooks();
        user_->SetLevel(1);
        user_->SetAvatarId(1);
    }
    void TearDown() override {
        CommonSourceManager::Instance()->AvatarIcon.reset();
        SocialServerFixture::TearDown();
    }
    ProfilePanel* OpenProfile() {
        return dynamic_cast<ProfilePanel*>(
            Open(PanelType::ProfilePanel, {engine::Any(std::shared_ptr<IProfile>(std::make_shared<PlayerProfile>()))}));
    }
    // Opens the avatar choice and waits for the unlocked list the panel asked the server for.
    AvatarPanel* OpenChoice(ProfilePanel& panel) {
        EXPECT_TRUE(RunUntil([&] { return user_->AvatarUnlockList.has_value(); }));
        panel.OnClickAvatar();
        engine::Engine::RunFrames(1);
        return panel.AvatarPanel.Get();
    }
    static std::vector<int32_t> Ids(bool locked) {
        std::vector<int32_t> ids;
        for (const AvatarSingleData& avatar : *AvatarPanel::AvatarList())
            if (avatar.IsLock == locked) ids.push_back(avatar.Index);
        return ids;
    }
    static void Select(AvatarPanel& choice, int32_t id) {
        if (auto* lobby = Common::Event::EventManager::LobbyEvent())
            lobby->DispatchCallback(Common::Event::EventTable::LobbyUpdate::OnSelectAvatar,
                                    engine::ObjectArray{engine::Any(id)});
        ASSERT_TRUE(choice.selectData());
        ASSERT_EQ(choice.selectData()->Index, id);
    }
    std::vector<int32_t> ServerAvatars() {
        return Lobby("LoginService/GetAvatorList", nlohmann::json::object())["avatorList"].get<std::vector<int32_t>>();
    }
};

TEST_F(AvatarTest, TheLockStateOfEachAvatarFollowsLevelPriceAndPurchase) {
    const struct {
        int32_t level;
        std::vector<int32_t> bought;
        int32_t id;
        bool locked;
        int32_t type;
    } cases[] = {
        {1, {}, 2, false, 0},   // free at its level
        {1, {}, 5, true, 0},    // below its level: the level stands in the way, whatever the price
        {5, {}, 5, true, 1},    // at its level only the price does
        {5, {5}, 5, false, 1},  // bought
        {1, {6}, 6, false, 0},  // a bought avatar is unlocked below its level
        {1, {}, 99, false, 0},  // the social picture is free
    };
    for (const auto& c : cases) {
        user_->SetLevel(c.level);
        user_->AvatarUnlockList = c.bought;
        const AvatarSingleData avatar(c.id);
        EXPECT_EQ(avatar.IsLock, c.locked) << c.id << " at level " << c.level;
        if (avatar.IsLock) {
            EXPECT_EQ(avatar.UnLockType, c.type) << c.id;
        }
    }
    user_->SetLevel(1);
    user_->AvatarUnlockList.reset();
    EXPECT_EQ(AvatarPanel::SetAvatarList().front().Index, 1);  // a guest has no avatar 99
    GameDatasManager::Register(std::make_shared<Common::Data::LoginData>());
    GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
    EXPECT_EQ(AvatarPanel::SetAvatarList().front().Index, 99);
}

TEST_F(AvatarTest, ChangingToAFreeAvatarSetsItAtOnceAndTheServerKeepsIt) {
    ProfilePanel* panel = OpenProfile();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ProfilePhoto->sprite()->name, "avatar1");
    AvatarPanel* choice = OpenChoice(*panel);
    ASSERT_TRUE(choice && choice->IsOpen());
    EXPECT_EQ(Ids(false), (std::vector<int32_t>{1, 2, 3, 4}));  // the unlocked ones first
    EXPECT_EQ(Ids(true), (std::vector<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(choice->selectData()->Index, 1);

    Select(*choice, 3);
    EXPECT_TRUE(choice->UnLock->activeSelf());
    choice->OnClickChange();
    EXPECT_EQ(user_->AvatarId(), 3);
    EXPECT_EQ(panel->ProfilePhoto->sprite()->name, "avatar3");  // the open card follows
    EXPECT_FALSE(choice->IsOpen());
    EXPECT_EQ(CSGameConfig::AvatarIdTemp(), 3);
    ASSERT_TRUE(RunUntil([] { return CSGameConfig::AvatarIdTemp() == 0; }));
    EXPECT_EQ(Lobby("LoginService/GetAccountDetailInfo", nlohmann::json::object())["avatarID"], 3);
}

TEST_F(AvatarTest, ALockedAvatarIsRefusedByTheServerUntilBoughtAndBuyingChargesOnce) {
    // A locked avatar sent anyway: the server refuses it and the choice stays for the next start.
    CSGameConfig::SetAvatarIdTemp(5);
    ASSERT_TRUE(RunRoutine(AvatarPanel::SendAvatarId()));
    EXPECT_EQ(CSGameConfig::AvatarIdTemp(), 5);
    EXPECT_EQ(Lobby("LoginService/GetAccountDetailInfo", nlohmann::json::object())["avatarID"], 1);
    MessageManager::ClearAllMessage();
    root_->IsDoForceLogout = false;

    Sql("UPDATE accounts SET lv = 5 WHERE ssid = " + std::to_string(ssid_));
    user_->SetLevel(5);
    ProfilePanel* panel = OpenProfile();
    ASSERT_TRUE(panel);
    AvatarPanel* choice = OpenChoice(*panel);
    ASSERT_TRUE(choice);
    Select(*choice, 5);
    EXPECT_TRUE(choice->LockMoney->activeSelf());
    EXPECT_EQ(choice->LockMoneyValue->text(), "10,000");
    const int64_t start = user_->Credit;
    choice->OnClickBuy();
    ASSERT_TRUE(choice->IsBuyCheckOpen());
    choice->BuyCheckPanel->GetComponent<BuyCheckPanel>()->OnCheckBuying();
    ASSERT_TRUE(RunUntil([&] { return user_->AvatarId() == 5; }));
    EXPECT_EQ(user_->Credit, start - 10000);
    ASSERT_TRUE(RunUntil([] { return CSGameConfig::AvatarIdTemp() == 0; }));
    EXPECT_EQ(ServerCredit(), start - 10000);
    const std::vector<int32_t> owned = ServerAvatars();
    EXPECT_NE(std::find(owned.begin(), owned.end(), 5), owned.end());
    EXPECT_EQ(Status(Lobby("LoginService/UnLockAvatorId", {{"Id", 5}})), LobbyStatus::RequestRefused);
    EXPECT_EQ(ServerCredit(), start - 10000);
}

TEST_F(AvatarTest, CloseTakesOneLayerAtATime) {
    Sql("UPDATE accounts SET lv = 5 WHERE ssid = " + std::to_string(ssid_));
    user_->SetLevel(5);
    ProfilePanel* panel = OpenProfile();
    ASSERT_TRUE(panel);
    AvatarPanel* choice = OpenChoice(*panel);
    Select(*choice, 6);
    choice->OnClickBuy();
    ASSERT_TRUE(choice->IsBuyCheckOpen());
    engine::Ref<ProfilePanel> shown(panel);
    panel->OnClose();
    EXPECT_FALSE(choice->IsBuyCheckOpen());
    EXPECT_TRUE(choice->Masks[1]->activeSelf());
    EXPECT_TRUE(choice->IsOpen());
    panel->OnClose();
    EXPECT_FALSE(choice->IsOpen());
    EXPECT_TRUE(choice->Masks[0]->activeSelf());
    panel->OnClose();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(shown);
}

}  // namespace
