#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/effects/DeviceCameraController.h"

// The camera panel that reads a shop's QR code: the camera's frames go to the scan controller of
// its template, and the scan of a shop of the store table (QrcodeScanDone) closes it, logging the
// shop. A refused or missing camera tells the player and closes it; so do its close button and
// the back key.
class QRcodePanel : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "prefabs/QRcodePanel/QRcodePanel";

    QRcodePanel() = default;
    QRcodePanel(const QRcodePanel& other) = default;

    engine::Ref<DeviceCameraController> deviceCameraController;
    engine::Ref<engine::Text> InfoText;
    engine::Ref<engine::Text> TitleText;

    // Puts a panel from the built-in template under the main canvas and runs its Init; nothing
    // opens without the template or the canvas.
    static engine::Coroutine AddObject();
    engine::Coroutine Init();
    void OnScanFinish(const Common::Event::EventParam& args);
    void OnClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
