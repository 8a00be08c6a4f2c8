/*
 * Defines the string keys under which reel messages are sent. A key carries no data, so a sender
 * has to put what listeners need into shared state, such as the rolling record, before it
 * broadcasts. Sender and listener have to agree on the exact text, which is why both should use
 * these constants instead of literals.
 */
#pragma once

namespace Korvane::Slot {

// The reels' messages on the string bus. Per-column reports name their column in
// ReelRollingInfo::curReelIndex and arrive strictly in column order.
struct ReelEvent {
    static constexpr const char* ON_ALL_REEL_STOP = "ReelEvent.ON_ALL_REEL_STOP";
    static constexpr const char* ON_SINGLE_REEL_SPIN = "ReelEvent.ON_SINGLE_REEL_SPIN";
    static constexpr const char* ON_SINGLE_REEL_STOP = "ReelEvent.ON_SINGLE_REEL_STOP";
    static constexpr const char* ON_SINGLE_REEL_DAMPING = "ReelEvent.ON_SINGLE_REEL_DAMPING";
    static constexpr const char* ON_SINGLE_REEL_CAN_STOP = "ReelEvent.ON_SINGLE_REEL_CAN_STOP";
    // In a cut free spin this comes only after the rolling delay, so strips and start positions
    // have to be ready before it.
    static constexpr const char* ON_SPIN_DATA_SETUP = "ReelEvent.ON_SPIN_DATA_SETUP";
    static constexpr const char* REQUEST_SPIN = "ReelEvent.REQUEST_SPIN";
    static constexpr const char* REQUEST_GET_ALL_SYMBOL_POS = "ReelEvent.REQUEST_GET_ALL_SYMBOL_POS";
    static constexpr const char* ON_REEL_START_ROLLING = "ReelEvent.ON_REEL_START_ROLLING";
    // FreeStripCutCmd sends this after each cut attempt, so it does not prove that the strips
    // became shorter.
    static constexpr const char* REFRESH_STRIP = "ReelEvent.REFRESH_STRIP";
    static constexpr const char* ON_TOUCH_REEL = "ReelEvent.ON_TOUCH_REEL";
    static constexpr const char* FORCE_ALL_REEL_STOP = "ReelEvent.FORCE_ALL_REEL_STOP";
    static constexpr const char* REFRESH_REEL_BY_STRIP_POS = "ReelEvent.REFRESH_REEL_BY_STRIP_POS";
    static constexpr const char* ON_SYMBOL_APPEAR = "ReelEvent.ON_SYMBOL_APPEAR";
    static constexpr const char* REFRESH_REEL_BY_SCREEN_SYMBOL = "ReelEvent.REFRESH_REEL_BY_SCREEN_SYMBOL";
    static constexpr const char* SET_CURRENT_STRIP_POS = "ReelEvent.SET_CURRENT_STRIP_POS";
    static constexpr const char* SHOW_SYMBOL_POS = "ReelEvent.SHOW_SYMBOL_POS";
    static constexpr const char* HIDE_SYMBOL_POS = "ReelEvent.HIDE_SYMBOL_POS";
    static constexpr const char* REQUEST_RESPIN = "ReelEvent.REQUEST_RESPIN";
    // The text differs from ON_SPIN_DATA_SETUP, so a handler for one is not bound to the other.
    static constexpr const char* ON_RESPIN_DATA_SETUP = "ReelEvent.ON_RESPIN_DATA_SETUP";
};

}  // namespace Korvane::Slot
