/*
 * Holds the message names and numeric ids that the game's classes share. Senders and listeners use
 * the same constants, so a changed string changes both ends together, but a string written out
 * elsewhere would no longer match.
 */
#pragma once

#include <cstdint>

namespace Korvane::Slot::Norvessa_Fire {

// The game's messages; REQUEST_FIRST_LOCK travels as "FeatureEvent.ON_FIRST_LOCK".
struct FeatureEvent {
    static constexpr const char* RESET_SYMBOL_LOCK_STATE = "FeatureEvent.RESET_SYMBOL_LOCK_STATE";
    static constexpr const char* REQUEST_FIRST_LOCK = "FeatureEvent.ON_FIRST_LOCK";
    static constexpr const char* ON_FIRST_LOCK_COMPLETED = "FeatureEvent.ON_FIRST_LOCK_COMPLETED";
    static constexpr const char* REQUEST_LINK_COLLECT = "FeatureEvent.REQUEST_LINK_COLLECT";
    // Broadcast by the collect's mediator when its collect is complete.
    static constexpr const char* ON_LINK_COLLECT_COMPLETE = "FeatureEvent.ON_LINK_COLLECT_COMPLETE";
    static constexpr const char* REQUEST_SHOW_AFTER_RESPIN_SYMBOL = "FeatureEvent.REQUEST_SHOW_AFTER_RESPIN_SYMBOL";
    static constexpr const char* REQUEST_SHOW_WILD_MULTIPLE = "FeatureEvent.REQUEST_SHOW_WILD_MULTIPLE";
    static constexpr const char* REQUEST_HIDE_WILD_MULTIPLE = "FeatureEvent.REQUEST_HIDE_WILD_MULTIPLE";
    static constexpr const char* ON_SHOW_WILD_MULTIPLE_COMPLETE = "FeatureEvent.ON_SHOW_WILD_MULTIPLE_COMPLETE";
    static constexpr const char* ON_HIDE_WILD_MULTIPLE_COMPLETE = "FeatureEvent.ON_HIDE_WILD_MULTIPLE_COMPLETE";
    static constexpr const char* REQUEST_PARSE_LOCK_SYMBOL = "FeatureEvent.REQUEST_PARSE_LOCK_SYMBOL";
    static constexpr const char* REQUEST_WAVE_SYMBOL = "FeatureEvent.REQUEST_WAVE_SYMBOL";
    static constexpr const char* ON_WAVE_SYMBOL_COMPLETE = "FeatureEvent.ON_WAVE_SYMBOL_COMPLETE";
    // Goes out for a collect's first arrival; the STAY message below serves the later ones.
    static constexpr const char* REQUEST_SHOW_LINK_FIRE_ON_EFFECT = "FeatureEvent.REQUEST_SHOW_LINK_FIRE_ON_EFFECT";
    static constexpr const char* REQUEST_SHOW_LINK_FIRE_STAY_EFFECT = "FeatureEvent.REQUEST_SHOW_LINK_FIRE_STAY_EFFECT";
    static constexpr const char* REQUEST_HIDE_MI_GRAND_EFFECT = "FeatureEvent.REQUEST_HIDE_MI_GRAND_EFFECT";
};

// These ids stay far below the jackpots' 10000, so one comparison tells the two apart in a grid
// holding both.
enum class SymbolID : int32_t { WW = 0, C1 = 1, C2 = 2, C3 = 3, M1 = 4, M2 = 5, M3 = 6, M4 = 7, M5 = 8, M6 = 9 };
// FeatureProxy treats a lock state of 10000 or more as a jackpot and gives -1 for its number, so a
// new jackpot id must not fall below that.
enum class JackpotID : int32_t { Grand = 10000, Major = 10001, Minor = 10002, Mini = 10003 };
// The camera shakes the game asks for.
enum class ShakeTypes : int32_t { C3Explosion = 0, GrandShake = 1 };

}  // namespace Korvane::Slot::Norvessa_Fire
