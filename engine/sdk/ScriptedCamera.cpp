/*
 * Hands scripted frames to the handler given at Start, at most one per Pump, until Stop.
 */
#include "engine/sdk/ScriptedCamera.h"

#include "engine/runtime/ErrorBoundary.h"

#include <string>

namespace engine::sdk {

bool ScriptedCamera::Start(int32_t width, int32_t height, FrameHandler onFrame) {
    Record("Start", {std::to_string(width), std::to_string(height)});
    if (!device) return false;
    running_ = true;
    onFrame_ = std::move(onFrame);
    return true;
}

void ScriptedCamera::Stop() {
    Record("Stop");
    running_ = false;
    onFrame_ = nullptr;
}

void ScriptedCamera::Pump() {
    // Checking the size first keeps the empty fallback of Next from reaching the handler as a
    // frame. Frames scripted while the camera is stopped wait in the queue.
    if (!running_ || frames.size() == 0) return;
    std::vector<uint8_t> frame = frames.Next({});
    // A copy: the handler may stop the camera, which drops the original.
    FrameHandler handler = onFrame_;
    if (handler) ContainLogged("ScriptedCamera", "frame handler failed: ", [&] { handler(std::move(frame)); });
}

}  // namespace engine::sdk
