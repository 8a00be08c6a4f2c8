/*
 * Holds a win message name as a compile-time string constant.
 */
#pragma once

namespace Korvane::Slot {

struct WinEvent {
    static constexpr const char* ON_WIN_DATA_PARSER_COMPLETE = "WinEvent.ON_WIN_DATA_PARSER_COMPLETE";
};

}  // namespace Korvane::Slot
