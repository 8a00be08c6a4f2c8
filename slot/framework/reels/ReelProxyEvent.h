/*
 * Names the messages ReelProxy broadcasts after updating its own fields, which is where listeners
 * find the data that goes with them.
 */
#pragma once

namespace Korvane::Slot {

struct ReelProxyEvent {
    static constexpr const char* ON_SYMBOL_SETUP = "ReelProxyEvent.ON_SYMBOL_SETUP";
    static constexpr const char* ON_SYMBOL_CHANGE = "ReelProxyEvent.ON_SYMBOL_CHANGE";
    static constexpr const char* ON_TOGGLE_SYMBOL_VISIBLE = "ReelProxyEvent.ON_TOGGLE_SYMBOL_VISIBLE";
    static constexpr const char* ON_FORCE_SYMBOL_PLAY = "ReelProxyEvent.ON_FORCE_SYMBOL_PLAY";
};

}  // namespace Korvane::Slot
