#include "app/lobby/LobbyPanelHooks.h"
#include "data/models/LobbyData.h"
#include "engine/runtime/Log.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/social/MailPanel.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/tests/SocialServerFixture.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessagePopText.h"
#include "ui/effects/BonusTextAnimMag.h"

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

// A collected mail's rewards come with the reward effect, from the row for one mail and from the
// panel's reward point for all of them; the credit lands with its coins.
TEST_F(MailTest, ACollectionPlaysTheRewardEffectFromTheRowOrThePanelAndItsCoinsBringTheCredit) {
    LobbyPanelHooks::Instance().playRewardEffect = &RewardFx::PlayOnCanvas;
    LuncherCoin::BindHooks();
    ASSERT_TRUE(RunRoutine(MainControl::GetMailStatus(true, {})));
    const int64_t start = user_->Credit;
    auto* panel = dynamic_cast<MailPanel*>(Open(PanelType::MailPanel));
    ASSERT_TRUE(panel);
    const struct {
        const char* name;
        bool all;
        int64_t credit;
    } cases[] = {{"one mail", false, start + 20000}, {"collect all", true, start + 40000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RewardFx::RewardFxObj = nullptr;
        const size_t before = Box().MailList().size();
        if (c.all)
            panel->OnClickCollectAll();
        else
            Rows(*panel).at(0)->OnClickCollect();
        ASSERT_TRUE(RunUntil([&] { return Box().MailList().size() < before; }));
        engine::Engine::RunFrames(1);
        ASSERT_TRUE(RewardFx::RewardFxObj);
        EXPECT_EQ(RewardFx::RewardFxObj->Bonustext->text(), "<size=60>+</size><size=45>20,000</size>");
        EXPECT_EQ(user_->Credit, c.credit - 20000);  // not before the coins land
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return user_->Credit == c.credit; }, engine::RunLimit::Seconds(10)));
        engine::Engine::RunFor(2.5f);
    }
    EXPECT_EQ(ServerCredit(), start + 40000);
    LobbyPanelHooks::Instance().playRewardEffect = nullptr;
    BonusTextAnimMag::SetCoinLauncher({});
    BonusTextAnimMag::SetLightPositionOf({});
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

// A tap while the same button's claim is in flight sends nothing: one claim per mail, one
// collect-all, each held until the rows are recounted. Nothing is refused, so nobody is signed out.
TEST_F(MailTest, ASecondTapWhileAClaimIsInFlightSendsNothing) {
    ASSERT_TRUE(RunRoutine(MainControl::GetMailStatus(true, {})));
    const int64_t start = user_->Credit;
    auto* panel = dynamic_cast<MailPanel*>(Open(PanelType::MailPanel));
    ASSERT_TRUE(panel);
    auto claims = [this] {
        size_t count = 0;
        for (const std::string& path : server_->Requests()) count += path == "/MailService/CollectMailReward";
        return count;
    };

    MailItemObj* first = Rows(*panel).at(0);
    first->OnClickCollect();
    first->OnClickCollect();
    ASSERT_TRUE(RunUntil([&] { return user_->Credit != start; }));
    first->OnClickCollect();  // paid, the row not yet recounted
    engine::Engine::RunFor(2.5f);
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(user_->Credit, start + 20000);

    panel->OnClickCollectAll();
    panel->OnClickCollectAll();
    ASSERT_TRUE(RunUntil([&] { return user_->Credit == start + 40000; }));
    engine::Engine::RunFor(2.5f);
    EXPECT_EQ(claims(), 2u);
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(ServerCredit(), start + 40000);
    EXPECT_FALSE(root_->IsDoForceLogout);
    EXPECT_EQ(Shown(), nullptr);

    // Once recounted, the button claims again (and the server, with nothing left, refuses).
    panel->OnClickCollectAll();
    ASSERT_TRUE(RunUntil([&] { return claims() == 3u; }));
}

// A claim the server does not accept goes to the common error handler, whose forced logout names
// the code; the box and its rows stay as they were, nothing paid.
TEST_F(MailTest, AClaimNotAcceptedGoesToTheCommonErrorHandlerAndLeavesTheBoxAsItWas) {
    struct Case {
        const char* name;
        int32_t status;
    };
    const Case cases[] = {
        {"the mail is gone", LobbyStatus::RequestRefused},
        {"a claim the server cannot read", LobbyStatus::BadRequest},
        {"the session ended", LobbyStatus::TokenRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunRoutine(MainControl::GetMailStatus(true, {})));
        auto* panel = dynamic_cast<MailPanel*>(Open(PanelType::MailPanel));
        ASSERT_TRUE(panel);
        const int64_t start = user_->Credit;
        // Elsewhere the first mail was collected already: the box here still shows it.
        const int32_t key = Box().MailList().at(0).KEY;
        if (c.status == LobbyStatus::RequestRefused)
            ASSERT_EQ(Status(Lobby("MailService/CollectMailReward", {{"keys", {key}}})), LobbyStatus::Success);
        else
            server_->Lobby().ProvokeStatus("MailService/CollectMailReward", c.status);
        const int64_t serverCredit = ServerCredit();
        const std::vector<int32_t> keys = Keys();
        const size_t rows = Rows(*panel).size();

        Rows(*panel).at(0)->OnClickCollect();
        ASSERT_TRUE(RunUntil([&] { return root_->IsDoForceLogout || MessageManager::CurrentMessage() != nullptr; }));
        EXPECT_TRUE(root_->IsDoForceLogout);
        EXPECT_NE(DialogText().find("(" + std::to_string(c.status) + ")"), std::string::npos) << DialogText();
        engine::Engine::RunFor(2.5f);
        EXPECT_EQ(user_->Credit, start);
        EXPECT_EQ(ServerCredit(), serverCredit);
        EXPECT_EQ(Keys(), keys);
        EXPECT_EQ(Rows(*panel).size(), rows);
        MessageManager::ClearAllMessage();
        root_->IsDoForceLogout = false;
        panel->OnCloseUI();
        engine::Engine::RunFrames(2);
    }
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

// Telling the server the mail was seen holds the empty mask while it waits, and only logs how it
// went, in the log's own words.
TEST_F(MailTest, TheSeenFlagHoldsTheMaskWhileItWaitsAndLogsHowItWent) {
    const struct {
        const char* name;
        bool refused;
        const char* logged;
    } cases[] = {{"answered", false, "[UpdateMailNewFlag]:更新成功"},
                 {"refused", true, "[UpdateMailNewFlag]:更新失敗"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused) server_->Lobby().ProvokeStatus("MailService/UpdateMailFlag", LobbyStatus::RequestRefused);
        engine::LogCapture log;
        bool masked = false;
        auto routine = std::make_shared<bool>(false);
        CoroutineV2::StartCoroutine([](std::shared_ptr<bool> done) -> engine::Coroutine {
            co_yield MailPanel::UpdateMailNewFlag();
            *done = true;
        }(routine));
        ASSERT_TRUE(RunUntil([&] {
            masked = masked || root_->IsMaskShown(MainControl::MaskType::Empty);
            return *routine;
        }));
        EXPECT_TRUE(masked);
        EXPECT_FALSE(root_->IsMaskShown(MainControl::MaskType::Empty));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(root_->IsDoForceLogout);
        EXPECT_EQ(Shown(), nullptr);
    }
}

}  // namespace
