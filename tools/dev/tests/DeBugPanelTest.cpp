/*
 * Opens the debug panel over the lobby fixture and plays its camera request, level limit and
 * forced logout. The effects are read from outside the panel: a scanner or dialog in the scene,
 * the user's level, and callbacks on the shared lobby and user events. Camera answers and
 * confirmed dialogs take effect over later frames, so the tests run the engine before they look.
 */
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/CSGameConfig.h"
#include "engine/device/RuntimePermissions.h"
#include "lobby/social/QRcodePanel.h"
#include "tools/dev/DeBugPanel.h"
#include "tools/dev/DevTools.h"

namespace {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using engine::RuntimePermissions;

class DeBugPanelTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        if (!EventManager::LobbyEvent()) EventManager::ExInitialize();
        EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OnBackLogin, backToLogin_);
        panel_ = DevTools::OpenDebugPanel();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use panel_
        // unchecked. TearDown still runs, and the callback it removes was added before this point.
        ASSERT_NE(panel_, nullptr);
    }
    void TearDown() override {
        EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::OnBackLogin, backToLogin_);
        // The limit is static and one test sets it to 50, so it is cleared for the tests that
        // follow.
        Common::Data::CSGameConfig::LimitMaxLevel = 0;
        LobbyPanelFixture::TearDown();
    }

    DeBugPanel* panel_ = nullptr;
    int backToLoginCount_ = 0;
    Common::Event::EventCallback backToLogin_ =
        Common::Event::EventCallback([this](const Common::Event::EventParam&) { ++backToLoginCount_; });
};

TEST_F(DeBugPanelTest, TheCameraAnswerOpensTheScannerOrSaysWhyAndIsTakenOnce) {
    struct Case {
        bool allowed;
        bool scannerOpens;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.allowed);
        engine::Application::SetUserAuthorizationAnswer(engine::UserAuthorization::WebCam, c.allowed);
        panel_->OnOpenQrScanner();
        // Either outcome ends the wait, so a wrong one fails in the checks below instead of using
        // up the wait.
        RunUntil([] { return engine::Object::FindObjectOfType<QRcodePanel>() || Shown(); });
        EXPECT_EQ(engine::Object::FindObjectOfType<QRcodePanel>() != nullptr, c.scannerOpens);
        // Refused, the player is told (string-table row 610, empty without the tables).
        EXPECT_EQ(Shown() != nullptr, !c.scannerOpens);
        // The panel listens for one answer per request only.
        EXPECT_EQ(RuntimePermissions::requestCompleted().Count(), 0u);
        // The second round waits for a scanner or a dialog, so one left over from the first would
        // end that wait at once.
        if (QRcodePanel* scanner = engine::Object::FindObjectOfType<QRcodePanel>()) scanner->OnClose();
        MessageManager::ClearAllMessage();
        engine::Engine::RunFrames(1);
    }
    // An answer without the camera counts as allowed.
    RuntimePermissions::requestCompleted().Add(
        RuntimePermissions::Handler::Bind(panel_, &DeBugPanel::PermissionsRequestCompleted));
    RuntimePermissions::requestCompleted().Invoke(RuntimePermissions::Result{});
    EXPECT_TRUE(RunUntil([] { return engine::Object::FindObjectOfType<QRcodePanel>() != nullptr; }));
}

TEST_F(DeBugPanelTest, TheLevelLimitSetsTheLevelEvenDownwards) {
    Common::Data::CSGameConfig::LimitMaxLevel = 50;
    user_->SetLevel(60);
    std::vector<int32_t> raised;
    Common::Event::EventCallback levels([&raised](const Common::Event::EventParam& args) {
        raised = {(*args)[0].As<int32_t>(), (*args)[1].As<int32_t>()};
    });
    // Subscribed after SetLevel(60), so what it records is the panel's change: the new level 50
    // and the difference 50 - 60 = -10. It writes to a local by reference and has to be removed
    // before the test returns.
    EventManager::UserEvent()->AddCallback(Common::Event::EventTable::UserUpdate::LEVEL, levels);
    panel_->LevelMax();
    EventManager::UserEvent()->RemoveCallback(Common::Event::EventTable::UserUpdate::LEVEL, levels);
    EXPECT_EQ(user_->Level(), 50);
    EXPECT_EQ(raised, (std::vector<int32_t>{50, -10}));
}

TEST_F(DeBugPanelTest, ItsCallbacksDoNotOutliveIt) {
    // The forced-logout dialog, confirmed while the panel lives, goes to the login stage.
    panel_->ForceLogout();
    EXPECT_EQ(DialogText(), "Force Log Out Test");
    Shown()->EnterBtn->onClick().Invoke();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(backToLoginCount_, 1);

    // Confirmed after the panel went, it does nothing; a camera answer no longer reaches it,
    // whoever subscribed it.
    panel_->ForceLogout();
    ASSERT_EQ(DialogText(), "Force Log Out Test");
    RuntimePermissions::requestCompleted().Add(
        RuntimePermissions::Handler::Bind(panel_, &DeBugPanel::PermissionsRequestCompleted));
    // The panel goes with its dialog open and a handler bound to it, so the button and the camera
    // answer below both have a receiver that is gone.
    engine::Object::DestroyImmediate(panel_->gameObject());
    Shown()->EnterBtn->onClick().Invoke();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(backToLoginCount_, 1);
    EXPECT_EQ(RuntimePermissions::requestCompleted().Count(), 0u);
    RuntimePermissions::Request({RuntimePermissions::Camera});
    engine::Engine::RunFrames(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<QRcodePanel>(), nullptr);
}

}  // namespace
