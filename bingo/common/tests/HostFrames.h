#pragma once

#include "bingo/common/PatternBingoModel.h"
#include "engine/loop/Engine.h"
#include "engine/tests/EngineTestSupport.h"

#include <functional>

namespace bingotest {

// Whether the model waits for an answer the host thread has not sent yet. No frame may run then:
// the model's give-up count of frames (seconds of real play) would lapse in the few milliseconds
// a loaded host thread may take.
inline bool AwaitingHost(const RIZori::PatternBingoModel* model) {
    return model && model->AwaitsAnswer() && model->GamePacketCount() == 0;
}

// Runs frames until the condition holds, none while the game's model awaits the host (that wait
// has the pump's wall-clock guard); false after maxFrames. Each frame gives the host's thread a
// turn first.
inline bool FramesUntil(
    const std::function<bool()>& condition, int maxFrames = 20000,
    const std::function<void()>& frame = [] { engine::Engine::Tick(); }) {
    return enginetest::PumpUntil(condition, maxFrames, frame, 1,
                                 [] { return AwaitingHost(RIZori::PatternBingoModel::Current()); });
}

}  // namespace bingotest
