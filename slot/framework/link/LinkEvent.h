/*
 * Gives senders and listeners of the feature one shared set of message texts. REQUEST_ names ask
 * for something to be done and ON_ names report that something has happened, and the flow commands
 * use them in pairs: REQUEST_LINK_COLLECT starts the collect, and ON_LINK_COLLECT_COMPLETE lets
 * the flow go on. The constants are static, so they can be named in a listener registration
 * without an object.
 */
#pragma once

namespace Korvane::Slot {

// Messages of the hold-and-spin feature: its flow commands, reels, lock grid, collect, counter,
// boards, jackpot meters and grand-win board. Listeners bind to the texts, two of which differ
// from their names.
struct LinkEvent {
    // Sent when the alarm before the Grand has run its time; if nobody hears it, the view's
    // mediator is told to complete instead.
    static constexpr const char* REQUEST_SHOW_GRAND_WIN = "LinkEvent.REQUEST_SHOW_GRAND_WIN";
    static constexpr const char* ON_JP_DATA_SETUP = "LinkEvent.ON_JP_DATA_SETUP";
    // Goes out once for each collected jackpot cell, after LinkProxy's currentTakeWinType has
    // received the code.
    static constexpr const char* REQUEST_UPDATE_JP_POOL = "LinkEvent.REQUEST_UPDATE_JP_POOL";
    static constexpr const char* REQUEST_FIRST_COLLECT_POINT_EFFECT = "LinkEvent.REQUEST_FIRST_COLLECT_POINT_EFFECT";
    // Lets LinkCollectPointCmd move on from the Grand to the collect.
    static constexpr const char* ON_SHOW_GRAND_WIN_COMPLETE = "LinkEvent.ON_SHOW_GRAND_WIN_COMPLETE";
    static constexpr const char* REQUEST_SWITCH_BACKGROUND = "LinkEvent.REQUEST_SWITCH_BACKGROUND";

    // The feature's own flow, reels and views.
    static constexpr const char* REQUEST_SWITCH_SYMBOL_STATE_FOR_LINKGAME =
        "LinkEvent.REQUEST_SWITCH_SYMBOL_STATE_FOR_LINKGAME";
    static constexpr const char* REQUEST_SWITCH_SYMBOL_STATE_FOR_NORMAL =
        "LinkEvent.REQUEST_SWITCH_SYMBOL_STATE_FOR_NORMAL";
    static constexpr const char* REQUEST_SHOW_SPIN_TIME_PANEL = "LinkEvent.REQUEST_SHOW_SPIN_TIME_PANEL";
    static constexpr const char* REQUEST_SWITCH_SPIN_TIME = "LinkEvent.REQUEST_SWITCH_SPIN_TIME";
    static constexpr const char* REQUEST_HIDE_SPIN_TIME_PANEL = "LinkEvent.REQUEST_HIDE_SPIN_TIME_PANEL";
    static constexpr const char* ON_FIRST_LOCK_COMPLETED = "LinkEvent.ON_FIRST_LOCK_COMPLETED";
    static constexpr const char* ON_SWITCH_SYMBOL_DONE = "LinkEvent.ON_SWITCH_SYMBOL_DONE";
    static constexpr const char* ON_HIDE_SPINTIMES_COMPLETE = "LinkEvent.ON_HIDE_SPINTIMES_COMPLETE";
    static constexpr const char* ON_SHOW_COLLECT_BOARD_COMPLETE = "LinkEvent.ON_SHOW_COLLECT_BOARD_COMPLETE";
    static constexpr const char* REQUEST_SHOW_LOCK_EFFECT = "LinkEvent.REQUEST_SHOW_LOCK_EFFECT";
    static constexpr const char* ON_LOCK_EFFECT_COMPLETE = "LinkEvent.ON_LOCK_EFFECT_COMPLETE";
    static constexpr const char* REQUEST_FIRST_LOCK = "LinkEvent.REQUEST_FIRST_LOCK";
    // Sent by LinkExtendDataParserCmd, whose job ends on the spin data message and not on an
    // answer to this one.
    static constexpr const char* REQUEST_PARSE_LOCK_SYMBOL = "LinkEvent.REQUEST_PARSE_LOCK_SYMBOL";
    static constexpr const char* ON_LINK_DATA_SETUP = "LinkEvent.ON_LINK_DATA_SETUP";
    // The text contains BASEGAME, which the name lacks, so a text written out from the name would
    // not match.
    static constexpr const char* ON_LINK_INIT_DATA_SETUP = "LinkEvent.ON_LINK_INIT_BASEGAME_DATA_SETUP";
    // Sent by LinkCollectPointCmd for a full grid only.
    static constexpr const char* REQUEST_SHOW_BEFORE_GRAND_EFFECT = "LinkEvent.REQUEST_SHOW_BEFORE_GRAND_EFFECT";
    static constexpr const char* REQUEST_DISABLE_EMGSTOP = "LinkEvent.REQUEST_DISABLE_EMGSTOP";
    // Sent just before the collect is requested, with or without a Grand.
    static constexpr const char* REQUEST_ENABLE_EMGSTOP = "LinkEvent.REQUEST_ENABLE_EMGSTOP";
    static constexpr const char* REQUEST_EMGSTOP_WHEN_HIT_GRAND = "LinkEvent.REQUEST_EMGSTOP_WHEN_HIT_GRAND";
    static constexpr const char* REQUEST_RESET_SYMBOL_LOCK_STATE = "LinkEvent.REQUEST_RESET_SYMBOL_LOCK_STATE";
    static constexpr const char* REQUEST_LINK_COLLECT = "LinkEvent.REQUEST_LINK_COLLECT";
    // Also sent when there is no collect view, so that the flow does not stop there.
    static constexpr const char* ON_LINK_COLLECT_COMPLETE = "LinkEvent.ON_LINK_COLLECT_COMPLETE";
    // The text spells Collect in mixed case, so use the constant and not a retyped string.
    static constexpr const char* REQUEST_SHOW_LINK_COLLECT_EFFECT = "LinkEvent.REQUEST_SHOW_LINK_Collect_EFFECT";
};

}  // namespace Korvane::Slot
