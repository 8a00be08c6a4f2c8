#pragma once

namespace Korvane::Slot {

// Messages of the hold-and-spin feature that its jackpot meters and grand-win board exchange.
struct LinkEvent {
    static constexpr const char* REQUEST_SHOW_GRAND_WIN = "LinkEvent.REQUEST_SHOW_GRAND_WIN";
    static constexpr const char* ON_JP_DATA_SETUP = "LinkEvent.ON_JP_DATA_SETUP";
    static constexpr const char* REQUEST_UPDATE_JP_POOL = "LinkEvent.REQUEST_UPDATE_JP_POOL";
    static constexpr const char* REQUEST_FIRST_COLLECT_POINT_EFFECT = "LinkEvent.REQUEST_FIRST_COLLECT_POINT_EFFECT";
    static constexpr const char* ON_SHOW_GRAND_WIN_COMPLETE = "LinkEvent.ON_SHOW_GRAND_WIN_COMPLETE";
};

}  // namespace Korvane::Slot
