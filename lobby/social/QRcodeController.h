#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// The scan of a shop's QR code: camera frames go to the platform's decoder one at a time; a code
// that names a shop of the store table ends the scan with QrcodeScanDone [the shop's name], any
// other is answered on the message line for two seconds and scanning goes on.
class QRcodeController : public engine::Behaviour {
public:
    QRcodeController() = default;
    QRcodeController(const QRcodeController& other) = default;

    engine::Ref<engine::Text> UiText;
    engine::Ref<engine::GameObject> scanLineObj;

    // A camera frame; ignored while one is being decoded or a code waits for Reset.
    void OnCameraFrame(std::vector<uint8_t> image);
    void qrScanFinished(const std::string& dataText);
    // True when the text is the shops' prefix (string 613) followed by a shop's exact name.
    bool QrcodeCompare(const std::string& dataText);
    // Decodes the next frames again; the message line empties two seconds later.
    void Reset();
    void ClearText();

    const std::string& scanStoreName() const { return _scanStoreName; }
    bool decoding() const { return decoding_ || holding_; }

private:
    std::string _scanStoreName;
    bool decoding_ = false;  // a frame is with the decoder
    bool holding_ = false;   // a code was read; frames wait for Reset
};
