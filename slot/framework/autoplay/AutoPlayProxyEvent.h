/*
 * Names the bus message that AutoPlayProxy broadcasts when auto-play starts or stops.
 */
#pragma once

namespace Korvane::Slot {

struct AutoPlayProxyEvent {
    static constexpr const char* ON_AUTO_PLAY_STATE_CHANGE = "AutoPlayProxyEvent.ON_AUTO_PLAY_STATE_CHANGE";
};

}  // namespace Korvane::Slot
