/*
 * Names the messages that start the near-win check and announce its end.
 */
#pragma once

namespace Korvane::Slot {

struct LuckyWinEvent {
    static constexpr const char* ON_DATA_SETUP = "LuckyWinEvent.ON_DATA_SETUP";
    static constexpr const char* ON_PARSER_COMPLETE = "LuckyWinEvent.ON_PARSER_COMPLETE";
};

}  // namespace Korvane::Slot
