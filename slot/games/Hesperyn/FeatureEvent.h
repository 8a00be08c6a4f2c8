#pragma once

namespace Korvane::Slot::Hesperyn {

struct FeatureEvent {
    // The feature model holds the spin's records and scatter cells.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    // The spin's scatters fly to the next-bout counter; the last arrival answers.
    static constexpr const char* ON_UPDATE_NEXT_ROUND_COUNT = "FeatureEvent.ON_UPDATE_NEXT_ROUND_COUNT";
    static constexpr const char* ON_SCATTER_ADD_COMPLETE = "FeatureEvent.ON_SCATTER_ADD_COMPLETE";
    // The new bout's lock wild slides in; the end of its fade answers.
    static constexpr const char* ON_LOCKWILD_MOVE_START = "FeatureEvent.ON_LOCKWILD_MOVE_START";
    static constexpr const char* ON_LOCKWILD_MOVE_COMPLETE = "FeatureEvent.ON_LOCKWILD_MOVE_COMPLETE";
    // A bout has ended with spins collected: the next bout's board plays.
    static constexpr const char* ON_EXTRA_ROUND_START = "FeatureEvent.ON_EXTRA_ROUND_START";
};

}  // namespace Korvane::Slot::Hesperyn
