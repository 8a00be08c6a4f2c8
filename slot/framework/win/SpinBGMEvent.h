#pragma once

namespace Korvane::Slot {

// Lets a game drive the spin music itself, e.g. when a feature takes the music over.
struct SpinBGMEvent {
    static constexpr const char* REQUEST_PLAY_BGM = "SpinBGMEvent.REQUEST_PLAY_BGM";
    static constexpr const char* REQUEST_STOP_BGM = "SpinBGMEvent.REQUEST_STOP_BGM";
    static constexpr const char* REQUEST_STOP_BGM_TIMER = "SpinBGMEvent.REQUEST_STOP_BGM_TIMER";
};

}  // namespace Korvane::Slot
