#pragma once

namespace Korvane::Slot::Sabrethil {

struct FeatureEvent {
    // The feature model holds the spin's record and scatter positions.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    // Every reversed reel turns back to normal.
    static constexpr const char* ON_REVERSE_VIEW_RESET = "FeatureEvent.ON_REVERSE_VIEW_RESET";
    // The added free spins are shown, then reported done.
    static constexpr const char* ON_ADD_ROUND_COUNT = "FeatureEvent.ON_ADD_ROUND_COUNT";
    static constexpr const char* ON_ADD_ROUND_COUNT_COMPLETE = "FeatureEvent.ON_ADD_ROUND_COUNT_COMPLETE";
    // The multiplier rises to the coming free spin's, then reports done.
    static constexpr const char* ON_MULTIPLE_UPDATE = "FeatureEvent.ON_MULTIPLE_UPDATE";
    static constexpr const char* ON_MULTIPLE_UPDATE_COMPLETE = "FeatureEvent.ON_MULTIPLE_UPDATE_COMPLETE";
    // The spin's reel directions are stored: the reels turn.
    static constexpr const char* ON_REVERSE_REEL_SETUP_COMPLETE = "FeatureEvent.ON_REVERSE_REEL_SETUP_COMPLETE";
    static constexpr const char* ON_REVERSE_REEL_SOUND = "FeatureEvent.ON_REVERSE_REEL_SOUND";
    static constexpr const char* ON_STOP_REVERSE_REEL_SOUND = "FeatureEvent.ON_STOP_REVERSE_REEL_SOUND";
};

}  // namespace Korvane::Slot::Sabrethil
