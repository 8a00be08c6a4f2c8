/*
 * Opens the camera panel, connects the camera's frames to the scanner and takes it all down again.
 * AddObject copies the template and runs Init, which waits for the camera before it sets the frame
 * handler and listens for QrcodeScanDone. A finished scan, a refused camera and the back key all
 * end in OnClose, which removes the listener, stops the camera and destroys the object.
 */
#include "lobby/social/QRcodePanel.h"

#include "app/MainControl.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/WebCamTexture.h"
#include "engine/runtime/Log.h"
#include "lobby/social/QRcodeController.h"
#include "ui/core/GlobalInputManager.h"
#include "ui/core/ResourcePrefabs.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {
constexpr const char* kLog = "QRcodePanel";
}  // namespace

engine::Coroutine QRcodePanel::AddObject() {
    // Template and canvas are both checked before anything is created, so these early exits leave
    // nothing to undo.
    const std::shared_ptr<engine::GameObject> prefab = ResourcePrefabs::Load(TemplatePath);
    if (!prefab) {
        engine::Log::Error(kLog, std::string("the scan panel's template ") + TemplatePath + " did not load");
        co_return;
    }
    engine::GameObject* canvas = MainControl::NowCanvas();
    if (!canvas) {
        engine::Log::Error(kLog, "no main canvas to put the scan panel under");
        co_return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(*prefab, canvas->transform());
    QRcodePanel* panel = copy->GetComponent<QRcodePanel>();
    if (!panel) {
        engine::Log::Error(kLog, "the scan panel's template has no QRcodePanel");
        // The copy is already under the canvas here, so it has to be destroyed or it would stay on
        // screen with nothing to close it.
        engine::Object::Destroy(copy);
        co_return;
    }
    co_yield panel->Init();
}

engine::Coroutine QRcodePanel::Init() {
    if (InfoText) InfoText->SetText(LobbyViewSupport::Msg(612));
    if (TitleText) TitleText->SetText(LobbyViewSupport::Msg(630));
    // The player answers the camera's question meanwhile; a refusal closes the panel.
    const engine::Ref<QRcodePanel> self(this);
    if (DeviceCameraController* camera = deviceCameraController.Get())
        co_yield camera->InitCamera(engine::WeakBind(this, &QRcodePanel::OnClose));
    // A refusal runs OnClose, which destroys this object while the coroutine is waiting. After the
    // wait, members are therefore reached only through this checked pointer, not through `this`.
    QRcodePanel* panel = self.Get();
    // Closed by a refused camera, or gone with its scene: nothing is left to listen for a scan.
    if (!panel || !panel->deviceCameraController || !panel->deviceCameraController->isPlaying()) co_return;
    // The camera's pictures go to the scan controller of the panel.
    if (const std::shared_ptr<engine::WebCamTexture>& picture = panel->deviceCameraController->cameraTexture) {
        // The handler is stored in the camera texture and may be called after the scanner is gone.
        // It therefore holds a Ref and drops the frame when that is empty.
        const engine::Ref<QRcodeController> scanner(panel->gameObject()->GetComponentInChildren<QRcodeController>());
        picture->SetFrameHandler([scanner](std::vector<uint8_t> frame) {
            if (QRcodeController* live = scanner.Get()) live->OnCameraFrame(std::move(frame));
        });
    }
    // Added last, once the camera is known to be playing. OnClose and OnDestroy remove it with the
    // same object and method, so the three bindings must stay alike.
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::QrcodeScanDone,
                              EventCallback::Bind(panel, &QRcodePanel::OnScanFinish));
}

void QRcodePanel::OnScanFinish(const Common::Event::EventParam& args) {
    // The store's name is only logged, and the panel closes even when the event carries none.
    if (args && !args->empty() && (*args)[0].Is<std::string>())
        engine::Log::Info(kLog, "store scanned: " + (*args)[0].As<std::string>());
    OnClose();
}

// The camera view covers the screen; the back key leaves it as the close button does.
void QRcodePanel::OnEnable() {
    GlobalInputManager::OnEscPressed += engine::Delegate<void()>::Bind(this, &QRcodePanel::OnClose);
}

// Must bind the same object and method as OnEnable, or the back key would go on calling a disabled
// panel.
void QRcodePanel::OnDisable() {
    GlobalInputManager::OnEscPressed -= engine::Delegate<void()>::Bind(this, &QRcodePanel::OnClose);
}

void QRcodePanel::OnClose() {
    // With a refused camera this runs before Init has added the listener, and there is nothing to
    // remove yet.
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::QrcodeScanDone,
                             EventCallback::Bind(this, &QRcodePanel::OnScanFinish));
    if (DeviceCameraController* camera = deviceCameraController.Get()) camera->StopWork();
    engine::Object::Destroy(gameObject());
}

// Covers a panel destroyed without OnClose, for example with its scene, so the event does not keep
// a binding to a dead object.
void QRcodePanel::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::QrcodeScanDone,
                             EventCallback::Bind(this, &QRcodePanel::OnScanFinish));
}

ENGINE_TYPE(QRcodePanel, "QRcodePanel") {
    type.Base<engine::Behaviour>()
        .Field("deviceCameraController", &QRcodePanel::deviceCameraController)
        .Field("InfoText", &QRcodePanel::InfoText)
        .Field("TitleText", &QRcodePanel::TitleText)
        .Method("OnClose", &QRcodePanel::OnClose);
}
