/*
 * Checks the social panels from the outside: the mail button's request, each panel's opening and
 * closing from its template, and how the connect panel shows its reward and answers its caller.
 * The first two tests register their canned replies with Route() and then start the server. The
 * last one needs no server and works with a callback argument and the lobby's Home event.
 */
#include "app/lobby/LobbyController.h"
#include "app/lobby/UpDownBar.h"
#include "app/tests/LobbyLayoutChecks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/LoginData.h"
#include "lobby/social/ConnectFBPanel.h"
#include "lobby/social/SocialPanels.h"

namespace {

class SocialPanelsTest : public lobbytest::LobbyPanelFixture {};

TEST_F(SocialPanelsTest, TheMailButtonClearsTheNewMailFlagOnTheServerOnlyWhenThereIsNewMail) {
    Route("/MailService/UpdateMailFlag", R"({"retstatus": {"statuscode": 1000}})");
    StartServer();
    SocialPanels::BindHooks();
    bool newMail = false;
    // The hook reads the local variable by reference, so setting newMail later changes what the
    // next click sees without binding the hook again.
    LobbyPanelHooks::Instance().newMailFlag = [&] { return newMail; };
    auto prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/UpDownBar");
    ASSERT_TRUE(prefab);
    UpDownBar* bar = engine::Object::Instantiate(*prefab, root())->GetComponent<UpDownBar>();

    bar->OnClickMailBtn();
    // There is no event to wait for when nothing should happen, so twenty frames give an unwanted
    // request time to show up.
    engine::Engine::RunFrames(20);
    EXPECT_TRUE(Bodies().empty());
    newMail = true;
    bar->OnClickMailBtn();
    ASSERT_TRUE(RunUntil([this] { return !Bodies().empty(); }));
    // The whole list is compared: the second click sent one request with an empty JSON object, and
    // the first click sent none.
    EXPECT_EQ(Bodies(), std::vector<std::string>{"/MailService/UpdateMailFlag {}"});
}

TEST_F(SocialPanelsTest, EachSocialPanelOpensFromItsTemplateAndClosesWithItsButton) {
    // The purchase-complete panel opens only with a reward list (PurchaseStartTest). The profile
    // panel refreshes the player's unlocked avatars; the friend panel shows a social player's friends.
    GameDatasManager::Register(std::make_shared<Common::Data::LoginData>());
    GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
    Route("/LoginService/GetAvatorList", R"({"retstatus": {"statuscode": 1000}, "avatorList": [1]})");
    StartServer();
    const PanelType kinds[] = {PanelType::ConnectFBPanel, PanelType::FriendPanel,  PanelType::ProfilePanel,
                               PanelType::ShopPanel,      PanelType::SettingPanel, PanelType::MailPanel};
    for (PanelType kind : kinds) lobbytest::ExpectPanelOpensFromItsTemplateAndCloses(kind, canvasObject);
}

}  // namespace

namespace {

TEST_F(SocialPanelsTest, TheConnectPanelShowsTheFirstLoginRewardAndFromAGameGoesHomeFirst) {
    ServiceSetting setting;
    setting.fbrewards = 50000;
    // Set before the panel opens, as the label must show this amount, 50000, as "50,000".
    Config::LobbyInitSetting = setting;
    std::vector<bool> heard;
    // The type is written out so that the argument holds a std::function and not the lambda's own
    // type.
    std::function<void(bool)> callback = [&](bool connected) { heard.push_back(connected); };
    PanelManager& manager = PanelManager::Instance();
    CoroutineV2::StartCoroutine(
        manager.AddObject(PanelType::ConnectFBPanel, canvasObject, PopType::None, {engine::Any(callback)}));
    ASSERT_TRUE(RunUntil([&] { return manager.Entry(PanelType::ConnectFBPanel)->IsLoadDone; }));
    auto* panel = dynamic_cast<ConnectFBPanel*>(manager.Entry(PanelType::ConnectFBPanel)->Panel.Get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ConnectFBRewards->text(), "50,000");

    std::vector<std::function<void()>> homes;
    auto* lobby = Common::Event::EventManager::LobbyEvent();
    lobby->AddCallback(Common::Event::EventTable::LobbyUpdate::Home,
                       Common::Event::EventCallback([&](const Common::Event::EventParam& payload) {
                           // An event with no payload or an empty one is passed over, as it has no
                           // first element to read.
                           if (payload && !payload->empty()) homes.push_back((*payload)[0].As<std::function<void()>>());
                       }));
    LobbyController::LobbyMode = LobbyController::LobbyType::GAME;
    panel->OnClickConnectFB();
    // The mode is static, so GAME lasts for the click alone and the close below runs in the lobby
    // again.
    LobbyController::LobbyMode = LobbyController::LobbyType::LOBBY;
    EXPECT_EQ(homes.size(), 1u);  // the stage changes once the lobby is back
    // The function sent with Home is kept but not run, so the caller has had no answer yet.
    EXPECT_TRUE(heard.empty());
    panel->OnClose();
    // Closing without a connection gives the caller a single false.
    EXPECT_EQ(heard, std::vector<bool>{false});
}

}  // namespace
