#include "app/tests/LobbyPanelTestSupport.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedCamera.h"
#include "engine/sdk/ScriptedQrDecoder.h"
#include "engine/ui/Button.h"
#include "lobby/social/QRcodeController.h"
#include "lobby/social/QRcodePanel.h"
#include "lobby/social/tests/QrTestSupport.h"
#include "ui/core/GlobalInputManager.h"

#include <functional>
#include <utility>

namespace {

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using engine::Application;
using engine::UserAuthorization;
using engine::sdk::ScriptedCamera;
using engine::sdk::ScriptedQrDecoder;

// The scan panel from its built-in template on the main canvas, with the scripted camera and
// decoder: the camera's frames are the decoder's images.
class QRcodePanelTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        qrtest::AddShopTables();
        engine::sdk::Platform::SetCamera(camera_);
        engine::sdk::Platform::SetQrDecoder(decoder_);
        Application::SetUserAuthorizationAnswer(UserAuthorization::WebCam, true);
        EventManager::LobbyEvent()->AddCallback(LobbyUpdate::QrcodeScanDone, done_);
    }
    void TearDown() override {
        EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::QrcodeScanDone, done_);
        Application::SetUserAuthorizationAnswer(UserAuthorization::WebCam, true);
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // Opens the panel as the developer panel does and lets the player answer the camera.
    QRcodePanel* Open() {
        root_->StartCoroutine(QRcodePanel::AddObject());
        engine::Engine::RunFrames(3);
        return Panel();
    }
    QRcodePanel* Panel() const { return canvasObject->GetComponentInChildren<QRcodePanel>(); }
    // The camera sees `code` on its next frames.
    void Show(std::string_view code) {
        camera_->frames.Push(ScriptedQrDecoder::ImageOf(code));
        engine::Engine::RunFrames(3);
    }
    static bool Listens(QRcodePanel* panel) {
        return EventManager::LobbyEvent()->CheckCallBackIsExist(LobbyUpdate::QrcodeScanDone,
                                                                EventCallback::Bind(panel, &QRcodePanel::OnScanFinish));
    }

    std::shared_ptr<ScriptedCamera> camera_ = std::make_shared<ScriptedCamera>();
    std::shared_ptr<ScriptedQrDecoder> decoder_ = std::make_shared<ScriptedQrDecoder>();
    std::vector<std::string> scanned_;
    EventCallback done_ = EventCallback(
        [this](const Common::Event::EventParam& args) { scanned_.push_back((*args)[0].template As<std::string>()); });
};

// A code that names no shop is answered on the scan line and the camera goes on; a shop's code
// raises the scan with its name and closes the panel, its camera stopped and its listener gone.
TEST_F(QRcodePanelTest, AShopsCodeEndsTheScanAndClosesThePanelAfterUnknownCodesWereAnswered) {
    QRcodePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TitleText->text(), "Scan a store");
    EXPECT_EQ(panel->InfoText->text(), "Point the camera at the store's code");
    EXPECT_TRUE(camera_->IsRunning());
    EXPECT_EQ(camera_->CallsTo("Start").at(0).args, (std::vector<std::string>{"1136", "640"}));
    EXPECT_TRUE(Listens(panel));

    Show("STORE:Elm Lane");
    const QRcodeController* scanner = panel->gameObject()->GetComponentInChildren<QRcodeController>();
    ASSERT_NE(scanner, nullptr);
    EXPECT_EQ(scanner->UiText->text(), "Not one of our stores");
    EXPECT_TRUE(scanned_.empty());
    EXPECT_EQ(Panel(), panel);
    EXPECT_TRUE(camera_->IsRunning());

    Show("STORE:Birch Road");
    EXPECT_EQ(scanned_, std::vector<std::string>{"Birch Road"});
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(camera_->IsRunning());
    EXPECT_EQ(decoder_->CountCalls("Decode"), 2u);
}

// Without the camera (refused, or none on the device) the player is told and the panel closes
// without listening for a scan; nothing of the camera runs.
TEST_F(QRcodePanelTest, ARefusedOrMissingCameraTellsThePlayerAndClosesThePanel) {
    struct Case {
        bool allowed, device;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.allowed);
        MessageManager::ClearAllMessage();
        Application::SetUserAuthorizationAnswer(UserAuthorization::WebCam, c.allowed);
        camera_->device = c.device;
        Open();
        EXPECT_EQ(DialogText(), "The camera is not allowed");
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_FALSE(camera_->IsRunning());
        EXPECT_EQ(camera_->CountCalls("Start"), 0u);
        // A scan raised now reaches nobody but the test's own listener.
        EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::QrcodeScanDone,
                                                     engine::ObjectArray{engine::Any(std::string("x"))});
        EXPECT_EQ(scanned_.size(), 1u);
        scanned_.clear();
    }
}

// Closing stops the camera and the listener: frames still on their way are not decoded, and a
// later scan does not reach the closed panel.
TEST_F(QRcodePanelTest, ClosingStopsTheCameraAndTheScan) {
    QRcodePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    camera_->frames.Push(ScriptedQrDecoder::ImageOf("STORE:Ash Street"));
    panel->OnClose();
    EXPECT_FALSE(Listens(panel));
    engine::Engine::RunFrames(3);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(camera_->IsRunning());
    EXPECT_EQ(camera_->CountCalls("Stop"), 1u);
    EXPECT_EQ(decoder_->CountCalls("Decode"), 0u);
    EXPECT_TRUE(scanned_.empty());
}

// The panel closes as the developer's other tools do, by its close button, and by the back key
// its full-screen camera view calls for; either way its camera stops and a later back key finds
// nothing more to close.
TEST_F(QRcodePanelTest, ItsCloseButtonAndTheBackKeyCloseIt) {
    GlobalInputManager::Initialize();
    const std::pair<const char*, std::function<void(QRcodePanel&)>> ways[] = {
        {"close button",
         [](QRcodePanel& panel) {
             engine::Transform* close = panel.transform()->Find("CloseBtn");
             ASSERT_NE(close, nullptr);
             close->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
         }},
        {"back key", [](QRcodePanel&) { engine::Input::InjectKey(engine::KeyCode::Escape, true); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        QRcodePanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        close(*panel);
        engine::Engine::RunFrames(2);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_FALSE(camera_->IsRunning());
        EXPECT_FALSE(GlobalInputManager::OnEscPressed.HasHandlers());
    }
}

}  // namespace
