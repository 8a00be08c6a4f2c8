/*
 * Names the strings that carry a win from parsing through display to clearing. REQUEST_ values ask
 * for a step, and the ON_ values with COMPLETE report that a step has ended, so a flow can wait
 * for an animation without knowing who plays it.
 */
#pragma once

namespace Korvane::Slot {

// Messages of the win model, its parsers and the win display.
struct WinEvent {
    static constexpr const char* ON_WIN_DATA_PARSER_COMPLETE = "WinEvent.ON_WIN_DATA_PARSER_COMPLETE";
    static constexpr const char* ON_SCATTER_TRIGGER = "WinEvent.ON_SCATTER_TRIGGER";
    static constexpr const char* ON_WIN_SYMBOL_SHOW = "WinEvent.ON_WIN_SYMBOL_SHOW";
    static constexpr const char* ON_WIN_SYMBOL_HIDE = "WinEvent.ON_WIN_SYMBOL_HIDE";
    static constexpr const char* ON_CLEAR_WIN = "WinEvent.ON_CLEAR_WIN";
    static constexpr const char* ON_SHOW_WIN = "WinEvent.ON_SHOW_WIN";
    // The win display's requests and completion notices.
    static constexpr const char* ON_SHOW_ALL_WIN_COMPLETE = "WinEvent.ON_SHOW_ALL_WIN_COMPLETE";
    static constexpr const char* ON_SHOW_ALL_WIN = "WinEvent.ON_SHOW_ALL_WIN";
    static constexpr const char* REQUEST_SHOW_ALL_WIN = "WinEvent.REQUEST_SHOW_ALL_WIN";
    static constexpr const char* REQUEST_SHOW_WIN = "WinEvent.REQUEST_SHOW_WIN";
    static constexpr const char* ON_SHOW_WIN_RECURRING = "WinEvent.ON_SHOW_WIN_RECURRING";
    // UIEvent has a constant of the same name. The class prefix inside the value keeps them apart,
    // so a listener to one does not hear the other.
    static constexpr const char* REQUEST_CLEAR_WIN = "WinEvent.REQUEST_CLEAR_WIN";
    static constexpr const char* ON_SCATTER_TRIGGER_COMPLETE = "WinEvent.ON_SCATTER_TRIGGER_COMPLETE";
};

}  // namespace Korvane::Slot
