#pragma once

namespace Korvane::Slot {

// The help screen's messages.
struct HelpEvent {
    static constexpr const char* REQUEST_HELP_OPEN = "HelpEvent.REQUEST_HELP_OPEN";
    static constexpr const char* REQUEST_UPDATE_MACHINEINFO = "HelpEvent.REQUEST_UPDATE_MACHINEINFO";
    static constexpr const char* REQUEST_UPDATE_FREEGAME_COUNT = "HelpEvent.REQUEST_UPDATE_FREEGAME_COUNT";
    static constexpr const char* REQUEST_UPDATE_HELP_SETTING = "HelpEvent.REQUEST_UPDATE_HELP_SETTING";
};

}  // namespace Korvane::Slot
