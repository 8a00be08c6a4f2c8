/*
 * Holds the names under which board requests and reports are broadcast.
 * FreeBoardExtendViewMediator listens for the three REQUEST names and broadcasts the ON names.
 * Each value carries the struct's name as a prefix, which keeps it apart from a message of the
 * same name in another group.
 */
#pragma once

namespace Korvane::Slot {

// The free-game boards' messages: the free-game commands request a board and wait for its report.
struct FreeBoardEvent {
    static constexpr const char* REQUEST_SHOW_START_BOARD = "FreeBoardEvent.REQUEST_SHOW_START_BOARD";
    static constexpr const char* ON_START_BOARD_COMPLETE = "FreeBoardEvent.ON_START_BOARD_COMPLETE";
    static constexpr const char* ON_RETRIGGER_BOARD_COMPLETE = "FreeBoardEvent.ON_RETRIGGER_BOARD_COMPLETE";
    static constexpr const char* ON_COMPLETE_BOARD_COMPLETE = "FreeBoardEvent.ON_COMPLETE_BOARD_COMPLETE";
    static constexpr const char* ON_CLICK_SCREEN = "FreeBoardEvent.ON_CLICK_SCREEN";
    static constexpr const char* ON_WAIT_CLICK_BOARD_SHOW = "FreeBoardEvent.ON_WAIT_CLICK_BOARD_SHOW";
    static constexpr const char* REQUEST_SHOW_COMPLETE_BOARD = "FreeBoardEvent.REQUEST_SHOW_COMPLETE_BOARD";
    static constexpr const char* REQUEST_SHOW_RETRIGGER_BOARD = "FreeBoardEvent.REQUEST_SHOW_RETRIGGER_BOARD";
};

}  // namespace Korvane::Slot
