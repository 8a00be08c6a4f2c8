/*
 * Names two hit messages as string constants under a prefix of their own.
 */
#pragma once

namespace Korvane::Slot {

struct ReelHitEvent {
    static constexpr const char* ON_HIT_COMPLETE = "ReelHitEvent.ON_HIT_COMPLETE";
    static constexpr const char* ON_HIT_CAN_STOP = "ReelHitEvent.ON_HIT_CAN_STOP";
};

}  // namespace Korvane::Slot
