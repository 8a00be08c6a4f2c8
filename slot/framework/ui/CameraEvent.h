/*
 * Names the bus messages that request a camera shake and report its completion.
 */
#pragma once

namespace Korvane::Slot {

struct CameraEvent {
    static constexpr const char* REQUEST_SHAKE = "CameraEvent.REQUEST_SHAKE";
    static constexpr const char* ON_SHAKE_COMPLETE = "CameraEvent.ON_SHAKE_COMPLETE";
};

}  // namespace Korvane::Slot
