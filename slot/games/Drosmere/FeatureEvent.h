/*
 * Gives the message names that the game's proxies, mediators and listeners share as compile-time
 * strings. A sender broadcasts a constant and a listener is registered under the same constant, so
 * the two meet by its text and not by its C++ name.
 */
#pragma once

namespace Korvane::Slot::Drosmere {

// The game's broadcast names; three travel under a text other than their own name.
struct FeatureEvent {
    static constexpr const char* FREEGAME_INIT = "Drosmere.FeatureEvent.FREEGAME_INIT";
    static constexpr const char* FREEGAME_SELECT_CARD_START = "Drosmere.FeatureEvent.FREEGAME_SELECT_CARD_START";
    static constexpr const char* FREEGAME_SELECT_CARD_COMPLETE = "Drosmere.FeatureEvent.FREEGAME_SELECT_CARD_COMPLETE";
    static constexpr const char* FREEGAME_UPDATE_WILD_MULTIPLIER =
        "Drosmere.FeatureEvent.FREEGAME_UPDATE_WILD_MULTIPLIER";
    // FeatureProxy_Drosmere broadcasts this once its new multipliers are stored, and
    // SymbolViewMediator_Drosmere answers by hiding the symbols' boxes.
    static constexpr const char* FREEGAME_CLOSE_SYMBOL_MULTIPLIER =
        "Drosmere.FeatureEvent.FREEGAME_UPDATE_SYMBOL_MULTIPLIER";
    static constexpr const char* FREEGAME_CLOSE_ALL_FEATURE = "Drosmere.FeatureEvent.FREEGAME_CLOSE_ALL_FEATURE";
    static constexpr const char* FREEGAME_SET_MULTIPLIER_IMAGE = "Drosmere.FeatureEvent.FREEGAME_SET_MULTIPLIER_IMAGE";
    static constexpr const char* FREEGAME_REQUEST_32X_EFFECT = "Drosmere.FeatureEvent.FREEGAME_SHOW_32X_EFFECT";
    // Sent by SetFeatureObjVisble(false), the counterpart of FREEGAME_OPEN_FEATUREOBJ.
    static constexpr const char* FREEGAME_RESPIN_CLOSE_FEATUREOBJ =
        "Drosmere.FeatureEvent.FREEGAME_REQUEST_CHECK_RESPIN";
    static constexpr const char* FREEGAME_OPEN_FEATUREOBJ = "Drosmere.FeatureEvent.FREEGAME_OPEN_FEATUREOBJ";
    static constexpr const char* FREEGAME_WILD_PLAY = "Drosmere.FeatureEvent.FREEGAME_WILD_PLAY";
    static constexpr const char* FREEGAME_WILD_STOP = "Drosmere.FeatureEvent.FREEGAME_WILD_STOP";
};

}  // namespace Korvane::Slot::Drosmere
