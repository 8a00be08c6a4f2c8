/*
 * Names the message that a press on the auto-play button broadcasts while a base-game win is
 * shown.
 */
#pragma once

namespace Korvane::Slot {

struct AutoPlayButtonEvent {
    static constexpr const char* ON_AUTO_PLAY_BUTTON_CLICK = "AutoPlayButtonEvent.ON_AUTO_PLAY_BUTTON_CLICK";
};

}  // namespace Korvane::Slot
