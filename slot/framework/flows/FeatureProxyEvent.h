/*
 * Holds message names as compile-time constants, so that a sender and a listener that use the same
 * constant cannot differ in spelling.
 */
#pragma once

namespace Korvane::Slot {

// The messages that the games' feature models and views share.
struct FeatureProxyEvent {
    // The text repeats the struct's name as a prefix, which keeps these messages apart from
    // equally named ones of other event structs.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureProxyEvent.ON_FEATURE_DATA_COMPLETE";
    static constexpr const char* ON_FEATURE_END_SHOW_FIVE_OF_A_KIND =
        "FeatureProxyEvent.ON_FEATURE_END_SHOW_FIVE_OF_A_KIND";
    static constexpr const char* REQUEST_PLAYSHOW_RESPIN_LAB = "FeatureProxyEvent.REQUEST_PLAYSHOW_RESPIN_LAB";
    static constexpr const char* REQUEST_HIDE_RESPIN_LAB = "FeatureProxyEvent.REQUEST_HIDE_RESPIN_LAB";
    static constexpr const char* REQUEST_SHOW_RESPIN_LAB = "FeatureProxyEvent.REQUEST_SHOW_RESPIN_LAB";
    // The first and second hit have separate names, so a listener can tell them apart by the
    // message alone.
    static constexpr const char* REQUEST_PLAY_RESPIN_FIRST_C1_HIT =
        "FeatureProxyEvent.REQUEST_PLAY_RESPIN_FIRST_C1_HIT";
    static constexpr const char* REQUEST_PLAY_RESPIN_SECOND_C1_HIT =
        "FeatureProxyEvent.REQUEST_PLAY_RESPIN_SECOND_C1_HIT";
};

}  // namespace Korvane::Slot
