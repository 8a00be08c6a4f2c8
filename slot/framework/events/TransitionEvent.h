/*
 * Names the string messages for showing, hiding and resetting the full-screen transition. REQUEST_
 * values ask for a change and ON_ values report one; BaseInitFlowCmd sends REQUEST_HIDE when its
 * scene was not entered from Init.
 */
#pragma once

namespace Korvane::Slot {

// The messages of the full-screen transition between scenes.
struct TransitionEvent {
    static constexpr const char* ON_SHOW_COMPLETE = "TransitionEvent.ON_SHOW_COMPLETE";
    static constexpr const char* ON_HIDE_COMPLETE = "TransitionEvent.ON_HIDE_COMPLETE";
    static constexpr const char* REQUEST_SHOW = "TransitionEvent.REQUEST_SHOW";
    static constexpr const char* REQUEST_HIDE = "TransitionEvent.REQUEST_HIDE";
    static constexpr const char* REQUEST_RESET_HIDE = "TransitionEvent.REQUEST_RESET_HIDE";
    static constexpr const char* ON_HIDE_FREESCENEBG = "TransitionEvent.ON_HIDE_FREESCENEBG";
};

}  // namespace Korvane::Slot
