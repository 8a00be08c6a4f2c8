#pragma once

#include "bingo/common/PatternBingoModel.h"
#include "engine/loop/Engine.h"
#include "engine/tests/EngineTestSupport.h"

#include <chrono>
#include <functional>
#include <thread>

namespace bingotest {

// Whether the model waits for an answer the host thread has not sent yet. No frame may run then:
// the model's give-up count of frames (seconds of real play) would lapse in the few milliseconds
// a loaded host thread may take.
inline bool AwaitingHost(const RIZori::PatternBingoModel* model) {
    return model && model->AwaitsAnswer() && model->GamePacketCount() == 0;
}

// Before the init's answer, a frame gives the host's thread up to 5 ms to send it: the Init state
// gives up after thirty seconds of frames, which a loaded host could let pass while it connects.
// A host that never answers still lets the frames, and so that give-up, run on.
inline void AwaitInit(const RIZori::PatternBingoModel* model) {
    if (!model || model->bInitDone()) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
    while (model->GamePacketCount() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

// Runs frames until the condition holds, none while the game's model awaits the host (that wait
// has the pump's wall-clock guard); false after maxFrames. Each frame gives the host's thread a
// turn first.
inline bool FramesUntil(
    const std::function<bool()>& condition, int maxFrames = 20000,
    const std::function<void()>& frame = [] { engine::Engine::Tick(); }) {
    return enginetest::PumpUntil(
        condition, maxFrames,
        [&frame] {
            AwaitInit(RIZori::PatternBingoModel::Current());
            frame();
        },
        1, [] { return AwaitingHost(RIZori::PatternBingoModel::Current()); });
}

}  // namespace bingotest
