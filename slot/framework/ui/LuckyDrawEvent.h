#pragma once

namespace Korvane::Slot {

// The pick screen's messages with the pick scene's flow commands. "SETECT" is the value the
// commands send.
struct LuckyDrawEvent {
    static constexpr const char* REQUEST_CAN_SELECT = "LuckyDrawEvent.REQUEST_CAN_SELECT";
    static constexpr const char* REQUEST_LUCKY_DRAW_RESULT = "LuckyDrawEvent.REQUEST_LUCKY_DRAW_RESULT";
    static constexpr const char* REQUEST_SETECT_START = "LuckyDrawEvent.REQUEST_SETECT_START";
    static constexpr const char* ON_LUCKYDRAW_SELECT_COMPLETE = "LuckyDrawEvent.ON_LUCKYDRAW_SELECT_COMPLETE";
};

}  // namespace Korvane::Slot
