/*
 * Holds the bus strings by which controls and flow commands reach each other without a direct
 * reference. REQUEST_ values ask a listener to act, while ON_ values report something that has
 * happened. The flow commands broadcast them without a payload, so a listener reads what it needs
 * from the shared models. Sender and listener meet by the text alone, so both should use the
 * constant.
 */
#pragma once

namespace Korvane::Slot {

// The interface messages that the slot controls and the flow commands exchange on the string bus.
// Two values differ from their constants' names; scenes and commands rely on the values.
struct UIEvent {
    // Comes from the spin control and also from BaseIdleFlowCmd itself when its delay runs out, so
    // a continued round takes the same path through OnSpinDown as a pressed one.
    static constexpr const char* ON_SPIN_DOWN = "UIEvent.ON_SPIN_DOWN";
    static constexpr const char* ON_GAMBLE_DOWN = "UIEvent.ON_GAMBLE_DOWN";
    static constexpr const char* ON_GAMBLE_TAKE_WIN_DOWN = "UIEvent.ON_GAMBLE_TAKE_WIN_DOWN";
    static constexpr const char* REQUEST_SHOW_UI = "UIEvent.REQUEST_SHOW_UI";
    static constexpr const char* UPDATE_ROUND_INFO = "UIEvent.UPDATE_ROUND_INFO";
    static constexpr const char* ON_SCROLLING_START = "UIEvent.ON_SCROLLING_START";
    static constexpr const char* ON_SCROLLING_END = "UIEvent.ON_SCROLLING_END";
    static constexpr const char* REQUEST_SCROLLING_WIN = "UIEvent.REQUEST_SCROLLING_WIN";
    static constexpr const char* REQUEST_SCROLLING_END = "UIEvent.REQUEST_SCROLLING_END";
    static constexpr const char* REFRESH_CBW = "UIEvent.REFRESH_CBW";
    static constexpr const char* REQUEST_CLEAR_WIN = "UIEvent.REQUEST_CLEAR_WIN";
    static constexpr const char* REQUEST_SHOW_FIVE_OF_A_KIND = "UIEvent.REQUEST_SHOW_FIVE_OF_A_KIND";
    static constexpr const char* ON_FIVE_OF_A_KIND_COMPLETE = "UIEvent.ON_FIVE_OF_A_KIND_COMPLETE";
    static constexpr const char* REQUEST_SHOW_ADD_ROUND = "UIEvent.REQUEST_SHOW_ADD_ROUND";
    static constexpr const char* REQUEST_CLOSE_AUTO_PLAY_BUTTON_GROUP = "UIEvent.REQUEST_CLOSE_AUTO_PLAY_BUTTON_GROUP";
    static constexpr const char* REQUEST_OPEN_AUTO_PLAY_BUTTON_GROUP = "UIEvent.REQUEST_OPEN_AUTO_PLAY_BUTTON_GROUP";
    // This value and the next end in AUTO_PLAY_BUTTON, without the _GROUP of the two auto play
    // constants above. That suffix alone keeps the free spin messages apart from the auto play
    // ones.
    static constexpr const char* REQUEST_CLOSE_FREE_SPIN_TIMES_GROUP = "UIEvent.REQUEST_CLOSE_AUTO_PLAY_BUTTON";
    static constexpr const char* REQUEST_OPEN_FREE_SPIN_TIMES_GROUP = "UIEvent.REQUEST_OPEN_AUTO_PLAY_BUTTON";
    static constexpr const char* REQUEST_CLOSE_RESPIN_GROUP = "UIEvent.REQUEST_CLOSE_RESPIN_GROUP";
    static constexpr const char* REQUEST_OPEN_RESPIN_GROUP = "UIEvent.REQUEST_OPEN_RESPIN_GROUP";
    static constexpr const char* REQUEST_CLOSE_FREE_SPIN_MAX_LABEL = "UIEvent.REQUEST_CLOSE_FREE_SPIN_MAX_LABEL";
    static constexpr const char* REQUEST_OPEN_FREE_SPIN_MAX_LABEL = "UIEvent.REQUEST_OPEN_FREE_SPIN_MAX_LABEL";
    static constexpr const char* REQUEST_ADD_ONE_AUTO_PLAY_TIMES = "UIEvent.REQUEST_ADD_ONE_AUTO_PLAY_TIMES";
    static constexpr const char* ON_SPIN_GOOD_LUCK = "UIEvent.ON_SPIN_GOOD_LUCK";
    // BaseAfterShowWinCmd sends this at the end of each round that is not a replay, whether or not
    // a win was taken, so hearing it does not prove that the round paid nothing.
    static constexpr const char* ON_SPIN_END_WITHOUT_WIN = "UIEvent.ON_SPIN_END_WITHOUT_WIN";
};

}  // namespace Korvane::Slot
