/*
 * Checks the two profile cards that the lobby hooks hand out once SocialPanels::BindHooks has run:
 * the player's own card, read from the live user data, and a friend's card, built from one
 * FriendSingleData record. The fixture loads the texts, level steps and icons the cards look up,
 * and each test takes its card out of the hook's engine::Any before reading it.
 */
#include "app/lobby/LobbyPanelHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/TableManager.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/models/CSGameConfig.h"
#include "lobby/social/IProfile.h"
#include "lobby/social/SocialPanels.h"

namespace {

using Common::Data::CSGameConfig;

class ProfileTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        TableManager::AddTable(
            R"({"ClassName": "#string", "Rows": [{"Id": 852, "Eng": "Me"}, {"Id": 853, "Eng": "Friend"},
                                  {"Id": 854, "Eng": "Top level"}]})",
            false);
        TableManager::AddTable(R"({"ClassName": "#level", "Rows": [{"Id": 1, "Exp": 0}, {"Id": 2, "Exp": 1500},
                                  {"Id": 3, "Exp": 4000}]})",
                               false);
        // Four sprites, avatar0 to avatar3, so 3 is the last valid icon index and 4 is the first
        // one past the end.
        auto icons = std::make_unique<AvatarIconSetting>(3);
        for (int i = 0; i < 4; ++i)
            icons->SourceIcon.push_back(
                engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), "avatar" + std::to_string(i)));
        CommonSourceManager::Instance()->AvatarIcon = std::move(icons);
        SocialPanels::BindHooks();
    }
    void TearDown() override {
        // The icon set and the level limit are global, so they are put back here or the next test
        // would start with them.
        CommonSourceManager::Instance()->AvatarIcon.reset();
        CSGameConfig::LimitMaxLevel = 0;
        LobbyPanelFixture::TearDown();
    }
    static std::shared_ptr<IProfile> Card(engine::Any any) { return any.As<std::shared_ptr<IProfile>>(); }
    static std::string PhotoName(const IProfile& card) {
        return card.ProfilePhoto() ? card.ProfilePhoto()->name : "none";
    }
};

TEST_F(ProfileTest, ThePlayersCardReadsThePlayerDataAndFollowsMoneyChangesUntilClosed) {
    CSGameConfig::LimitMaxLevel = 3;
    user_->NickName = "Ana";
    user_->SetLevel(2);
    user_->Exp = 1234;
    user_->Credit = 1234567;
    user_->SetAvatarId(2);
    std::shared_ptr<IProfile> card = Card(LobbyPanelHooks::Instance().playerProfile());
    EXPECT_EQ(card->Name(), "Ana");
    EXPECT_EQ(card->Level(), "2");
    EXPECT_EQ(card->Credit(), "1,234,567");
    // The second number is the Exp of the row for the next level: at level 2 that is row 3 with
    // 4,000, not row 2 with 1,500.
    EXPECT_EQ(card->Exp(), "(1,234 / 4,000)");
    EXPECT_EQ(card->Title(), "Me");
    EXPECT_TRUE(card->IsShowAvatarButton());
    EXPECT_EQ(PhotoName(*card), "avatar2");

    int money = 0, photo = 0;
    card->RegisterEvent([&] { ++money; }, [&] { ++photo; });
    CoroutineV2::StartCoroutine(card->Init());  // its one step runs at once
    EXPECT_EQ(money, 1);
    EXPECT_EQ(photo, 1);
    user_->AddMoney(10);
    user_->SetAvatarId(3);
    // Each change reaches only its own handler: the money brings this count from 1 to 2, and the
    // new avatar does the same for the photo.
    EXPECT_EQ(money, 2);
    EXPECT_EQ(photo, 2);
    card->OnClose();
    user_->AddMoney(10);
    EXPECT_EQ(money, 2);

    // Level 3 equals LimitMaxLevel, so there is no next step to show and the text of row 854 takes
    // its place.
    user_->SetLevel(3);
    EXPECT_EQ(card->Exp(), "Top level");
    card.reset();  // a card dropped while open leaves no handler behind
    user_->AddMoney(10);
}

TEST_F(ProfileTest, AFriendsCardShowsWhatTheServerReportedAndItsPicture) {
    FriendSingleData bo;
    bo.Name = "Bo";
    bo.Level = 7;
    bo.Money = 2500000;
    bo.AvatarId = IProfile::SocialPictureAvatar;
    std::shared_ptr<IProfile> card = Card(LobbyPanelHooks::Instance().friendProfile(bo));
    EXPECT_EQ(card->Name(), "Bo");
    EXPECT_EQ(card->Level(), "7");
    EXPECT_EQ(card->Credit(), "2,500,000");
    EXPECT_EQ(card->Exp(), "");
    EXPECT_EQ(card->Title(), "Friend");
    EXPECT_FALSE(card->IsShowAvatarButton());
    EXPECT_EQ(PhotoName(*card), "avatar1");  // no picture yet: icon 1

    struct Case {
        int32_t avatar;
        bool picture;
        std::string shown;
    };
    const auto photo = std::make_shared<engine::Texture2D>(16, 16);
    // A picture is used only with the SocialPictureAvatar id. Avatar 3 is a valid icon and wins
    // over the picture supplied with it, while 4 and -1 lie outside the four icons and fall back
    // to icon 1.
    for (const Case& c : {Case{IProfile::SocialPictureAvatar, true, "picture"}, Case{3, true, "avatar3"},
                          Case{4, false, "avatar1"}, Case{-1, false, "avatar1"}}) {
        bo.AvatarId = c.avatar;
        bo.FriendPhoto = c.picture ? photo : nullptr;
        std::shared_ptr<IProfile> shown = Card(LobbyPanelHooks::Instance().friendProfile(bo));
        ASSERT_TRUE(shown->ProfilePhoto()) << c.avatar;
        EXPECT_EQ(shown->ProfilePhoto()->texture == photo ? "picture" : shown->ProfilePhoto()->name, c.shown)
            << c.avatar;
    }
}

}  // namespace
