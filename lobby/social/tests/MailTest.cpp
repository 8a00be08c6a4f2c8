#include "data/models/LobbyData.h"
#include "lobby/social/MailPanel.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/tests/SocialServerFixture.h"

namespace {

class MailTest : public socialtest::SocialServerFixture {
protected:
    void SetUp() override {
        SocialServerFixture::SetUp();
        GameDatasManager::Register(std::make_shared<Common::Data::LobbyData>());
        SocialPanels::BindHooks();
    }
    static MailData& Box() { return GameDatasManager::Get<Common::Data::LobbyData>().MailAllDatas(); }
    static std::vector<int32_t> Keys() {
        std::vector<int32_t> keys;
        for (const MailItemData& mail : Box().MailList()) keys.push_back(mail.KEY);
        return keys;
    }
    static std::vector<MailItemObj*> Rows(MailPanel& panel) {
        std::vector<MailItemObj*> rows;
        engine::Transform* content = panel.ScrollRectObj->itemContainer();
        for (int32_t i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->gameObject()->GetComponent<MailItemObj>();
                row && row->gameObject()->activeSelf())
                rows.push_back(row);
        return rows;
    }
};

// The welcome mails are two mails of one reward row: collecting the second by its key pays it
// once and takes it, not the first, from the box; a second collection of it pays nothing.
TEST_F(MailTest, EachOfTwoMailsOfOneRewardRowIsCollectedOnceAndLeavesTheBoxByItsKey) {
    ASSERT_TRUE(RunRoutine(MainControl::GetMailStatus(true, {})));
    ASSERT_EQ(Keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Box().MailList()[0].ID, Box().MailList()[1].ID);
    EXPECT_TRUE(Box().NewFlag());
    EXPECT_TRUE(Box().HasUpdateTimer());
    const int64_t start = user_->Credit;

    auto* panel = dynamic_cast<MailPanel*>(Open(PanelType::MailPanel));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->StatusObj[0]->activeSelf());
    EXPECT_TRUE(panel->StatusObj[1]->activeSelf());
    std::vector<MailItemObj*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->TitleTxt->text(), "Maintenance compensation");
    EXPECT_EQ(rows[1]->ItemContainer->childCount(), 2);  // credits and gold

    rows[1]->OnClickCollect();
    ASSERT_TRUE(RunUntil([&] { return user_->Credit != start; }));
    EXPECT_EQ(user_->Credit, start + 20000);
    EXPECT_EQ(ServerCredit(), user_->Credit);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1}));
    EXPECT_EQ(Lobby("MailService/GetMailList", nlohmann::json::object())["maillist"],
              nlohmann::json::parse("[[1, 2, 1800000000]]"));

    // The same mail again: refused, nothing paid, the box as it was.
    EXPECT_EQ(Status(Lobby("MailService/CollectMailReward", {{"keys", {2}}})), LobbyStatus::RequestRefused);
    EXPECT_EQ(ServerCredit(), start + 20000);

    // After the recount the panel shows the one mail left; collecting all takes it.
    engine::Engine::RunFor(2.5f);
    ASSERT_EQ(Rows(*panel).size(), 1u);
    panel->OnClickCollectAll();
    ASSERT_TRUE(RunUntil([&] { return user_->Credit == start + 40000; }));
    EXPECT_EQ(ServerCredit(), start + 40000);
    EXPECT_TRUE(Keys().empty());
    engine::Engine::RunFor(2.5f);
    EXPECT_TRUE(panel->StatusObj[0]->activeSelf());
    EXPECT_EQ(Status(Lobby("MailService/CollectMailReward", {{"keys", nlohmann::json::array()}})),
              LobbyStatus::RequestRefused);
    EXPECT_EQ(ServerCredit(), start + 40000);
}

TEST_F(MailTest, AFailedCollectionKeepsTheMailAndTheCredit) {
    ASSERT_TRUE(RunRoutine(MainControl::GetMailStatus(true, {})));
    const int64_t start = user_->Credit;
    server_->Lobby().ProvokeStatus("MailService/CollectMailReward", LobbyStatus::RequestRefused);
    ASSERT_TRUE(RunRoutine(MailPanel::MailCollect({}, Box().MailList()[0], {})));
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user_->Credit, start);
    EXPECT_EQ(ServerCredit(), start);
}

TEST_F(MailTest, TheBoxRefetchesAfterTheServersIntervalAndSeenMailClearsTheServersFlag) {
    ASSERT_TRUE(RunRoutine(MainControl::GetMailStatus(true, {})));
    EXPECT_EQ(Box().UpdateTime(), 600);
    ASSERT_TRUE(RunRoutine(MailPanel::UpdateMailNewFlag()));
    EXPECT_TRUE(Box().NewFlag());  // until the next fetch
    const size_t before = server_->Requests().size();
    engine::Engine::RunFor(603.0f);
    ASSERT_TRUE(RunUntil([&] { return server_->Requests().size() > before && !Box().NewFlag(); }));
    EXPECT_EQ(server_->Requests().back(), "/MailService/GetMailList");
    Box().Clear();
    EXPECT_FALSE(Box().HasUpdateTimer());
    EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2}));
}

}  // namespace
