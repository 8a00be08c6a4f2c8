/*
 * Drives the scanner component by itself, with no panel or camera: the tests hand it frames
 * directly and a scripted decoder reads the codes in them. The fixture builds the scanner object
 * by hand, gives it a message text and a scan line, and gathers the name carried by each
 * QrcodeScanDone event. The tests compare those names with what the scanner shows, keeps and
 * reports on the console.
 */
#include "app/tests/LobbyPanelTestSupport.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedQrDecoder.h"
#include "lobby/social/QRcodeController.h"
#include "lobby/social/tests/QrTestSupport.h"

#include <sstream>

namespace {

using Common::Event::EventTable::LobbyUpdate;
using engine::sdk::ScriptedQrDecoder;

class QrScanTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        qrtest::AddShopTables();
        engine::sdk::Platform::SetQrDecoder(decoder_);
        engine::GameObject* object = Place("Scanner", root(), {0, 0}, {400, 300})->gameObject();
        controller_ = object->AddComponent<QRcodeController>();
        controller_->UiText =
            Place("Message", object->transform(), {0, 0}, {400, 40})->gameObject()->AddComponent<engine::Text>();
        controller_->scanLineObj = Place("ScanLine", object->transform(), {0, 0}, {400, 4})->gameObject();
        Common::Event::EventManager::LobbyEvent()->AddCallback(LobbyUpdate::QrcodeScanDone, done_);
    }
    void TearDown() override {
        // The callback captures this fixture, so left registered it would write to scanned_ after
        // the fixture is gone. Keeping it in done_ lets the same callback be added and removed.
        Common::Event::EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::QrcodeScanDone, done_);
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // Runs two engine frames after handing over the image, so the checks that follow see the
    // scanner's answer.
    void Frame(std::string_view code) {
        controller_->OnCameraFrame(ScriptedQrDecoder::ImageOf(code));
        engine::Engine::RunFrames(2);
    }

    std::shared_ptr<ScriptedQrDecoder> decoder_ = std::make_shared<ScriptedQrDecoder>();
    QRcodeController* controller_ = nullptr;
    std::vector<std::string> scanned_;
    Common::Event::EventCallback done_ = Common::Event::EventCallback(
        [this](const Common::Event::EventParam& args) { scanned_.push_back((*args)[0].template As<std::string>()); });
};

TEST_F(QrScanTest, OnlyThePrefixAndAShopsExactNameEndTheScanAndOtherCodesAreAnsweredForTwoSeconds) {
    // Each code misses in one way: letter case, no prefix, a trailing space, a name no shop has.
    for (const char* wrong : {"STORE:ash street", "Ash Street", "STORE:Ash Street ", "STORE:Elm Lane"}) {
        Frame(wrong);
        EXPECT_TRUE(scanned_.empty()) << wrong;
        EXPECT_EQ(controller_->UiText->text(), "Not one of our stores") << wrong;
        EXPECT_TRUE(controller_->scanLineObj->activeSelf());
        EXPECT_FALSE(controller_->decoding());  // the next frames are read
    }
    // Runs just past the two seconds that the last wrong code's message stays up.
    engine::Engine::RunFor(2.25f);
    EXPECT_EQ(controller_->UiText->text(), "");

    // A frame without a code is passed over; the shop's code ends the scan with its name.
    controller_->OnCameraFrame({1, 2, 3});
    engine::Engine::RunFrames(2);
    Frame("STORE:Birch Road");
    EXPECT_EQ(scanned_, std::vector<std::string>{"Birch Road"});
    EXPECT_EQ(controller_->scanStoreName(), "Birch Road");
    EXPECT_FALSE(controller_->scanLineObj->activeSelf());
    // Until reset, further frames go unread.
    const size_t decoded = decoder_->CountCalls("Decode");
    // This code names a shop, so only the ended scan can keep it from being decoded.
    Frame("STORE:Ash Street");
    EXPECT_EQ(decoder_->CountCalls("Decode"), decoded);
}

// The console says what each scan read and what the scanner made of it.
TEST_F(QrScanTest, TheConsoleSaysWhatEachScanReadAndWhatItWas) {
    std::ostringstream out;
    engine::ConsolePresenter console(out);
    Frame("STORE:Elm Lane");
    Frame("STORE:Birch Road");
    // Comparing the whole output also catches extra, repeated or reordered lines.
    EXPECT_EQ(out.str(),
              "qr code read: STORE:Elm Lane: Not one of our stores\n"
              "qr code read: STORE:Birch Road: the store Birch Road\n");
}

}  // namespace
