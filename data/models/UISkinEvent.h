/*
 * Holds the text that names the skin set-up event.
 */
#pragma once

struct UISkinEvent {
    static constexpr const char* ON_SKIN_SETUP = "UISkinEvent.ON_SKIN_SETUP";
};
