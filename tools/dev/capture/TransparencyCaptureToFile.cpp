/*
 * Runs one capture as a coroutine, started by the key or by DoCapture, with capturing_ as the
 * guard against a second start.
 */
#include "tools/dev/capture/TransparencyCaptureToFile.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "tools/dev/capture/AlphaCapture.h"

void TransparencyCaptureToFile::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) DoCapture();
}

void TransparencyCaptureToFile::DoCapture() {
    // One capture: a second press while it runs would write the same frame again.
    if (capturing_) return;
    capturing_ = true;
    StartCoroutine(Capture());
}

engine::Coroutine TransparencyCaptureToFile::Capture() {
    // Waiting for the end of the frame lets this frame's updates finish before the scene is read.
    co_yield engine::WaitForEndOfFrame();
    if (const std::string error = AlphaCapture::CaptureToFile(kFileName); !error.empty()) {
        engine::Log::Error("TransparencyCaptureToFile", error);
        // Only a failure reopens the guard, so the user can try again; after a success it stays
        // set until the object is gone.
        capturing_ = false;
        co_return;
    }
    engine::Log::Info("TransparencyCaptureToFile", std::string("captured ") + kFileName);
    co_yield engine::WaitForEndOfFrame();
    // This destroys the whole game object, including its other components.
    engine::Object::Destroy(gameObject());
}

ENGINE_TYPE(TransparencyCaptureToFile, "TransparencyCaptureToFile") {
    type.Base<engine::Behaviour>().Method("DoCapture", &TransparencyCaptureToFile::DoCapture);
}
