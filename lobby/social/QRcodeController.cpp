/*
 * Passes camera frames to the decoder one at a time and checks the text it reads against the store
 * table. Two flags gate the frames: decoding_ while one is with the decoder, holding_ from a
 * successful read until Reset. A foreign code leads to Reset and scanning goes on, while a store's
 * code raises the event and leaves holding_ set, so later frames are dropped.
 */
#include "lobby/social/QRcodeController.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "engine/object/WeakBind.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/Platform.h"

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

constexpr float kMessageSeconds = 2;

}  // namespace

void QRcodeController::OnCameraFrame(std::vector<uint8_t> image) {
    if (decoding_ || holding_) return;
    // Set before Decode is called: if the decoder answered at once, setting it afterwards would
    // undo the callback's reset and block further frames.
    decoding_ = true;
    engine::sdk::Platform::QrDecoder().Decode(
        std::move(image),
        engine::WeakBind(this, [](QRcodeController& controller, const engine::sdk::QrDecodeResult& result) {
            controller.decoding_ = false;
            if (!result.ok()) return;  // no code in that frame: the next one is read
            // Must come before qrScanFinished, which may call Reset to clear it. In the other
            // order a foreign code would stop the scan for good.
            controller.holding_ = true;
            if (controller.scanLineObj) controller.scanLineObj->SetActive(false);
            controller.qrScanFinished(*result.text);
        }));
}

void QRcodeController::qrScanFinished(const std::string& dataText) {
    // Emptied first, so scanStoreName() is not left with an earlier store when this code matches
    // none.
    _scanStoreName.clear();
    // The console says what the camera read and what the scanner made of it.
    engine::ConsolePresenter* console = engine::ConsolePresenter::Current();
    if (QrcodeCompare(dataText)) {
        if (console) console->Report("qr code read", dataText + ": the store " + _scanStoreName);
        EventManager::RaiseLobby(LobbyUpdate::QrcodeScanDone, engine::ObjectArray{engine::Any(_scanStoreName)});
        return;
    }
    if (console) console->Report("qr code read", dataText + ": " + LobbyViewSupport::Msg(611));
    if (UiText) UiText->SetText(LobbyViewSupport::Msg(611));
    Reset();
}

bool QRcodeController::QrcodeCompare(const std::string& dataText) {
    if (!TableManager::ContainsTable("#store#allstroe")) return false;
    const std::string prefix = LobbyViewSupport::Msg(613);
    const auto& shops = CSSettingsV3::Store()->Allstroe();
    // Ids run from 1 to Count(), and an id without a row is skipped. The whole text must match:
    // with the prefix "shop:" and a store "Main", only "shop:Main" is accepted.
    for (int32_t id = 1; id <= shops->Count(); ++id) {
        const auto* row = shops->Item(id);
        if (row && dataText == prefix + row->Name) {
            _scanStoreName = row->Name;
            return true;
        }
    }
    return false;
}

void QRcodeController::Reset() {
    decoding_ = false;
    holding_ = false;
    // ClearText is invoked by name and registered under that name below, so both must change
    // together. Only the message waits, as frames are accepted again at once.
    if (UiText) Invoke("ClearText", kMessageSeconds);
    if (scanLineObj) scanLineObj->SetActive(true);
}

void QRcodeController::ClearText() {
    if (UiText) UiText->SetText("");
}

ENGINE_TYPE(QRcodeController, "QRcodeController") {
    type.Base<engine::Behaviour>()
        .Field("UiText", &QRcodeController::UiText)
        .Field("scanLineObj", &QRcodeController::scanLineObj)
        .Method("ClearText", &QRcodeController::ClearText);
}
