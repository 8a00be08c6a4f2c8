#pragma once

#include "engine/sdk/IQrDecoder.h"
#include "engine/sdk/ScriptedService.h"

namespace engine::sdk {

// The decoder of the tests and the local run: answers from `results`; otherwise an image whose
// bytes begin with "QR:" holds the rest as its code, and any other image holds none.
class ScriptedQrDecoder : public IQrDecoder, public ScriptedService {
public:
    Script<QrDecodeResult> results;

    static std::vector<uint8_t> ImageOf(std::string_view text);
    static QrDecodeResult Text(std::string text) { return {std::move(text), {}}; }
    static QrDecodeResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }

    void Pump() override { DeliverPending("ScriptedQrDecoder"); }
    void Decode(std::vector<uint8_t> image, std::function<void(const QrDecodeResult&)> callback) override;
};

}  // namespace engine::sdk
