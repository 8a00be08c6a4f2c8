#pragma once

namespace Korvane::Slot::Thimbrel {

struct FeatureEvent {
    // The feature model holds the new spin's lock grid.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    // A new lock's effect has played.
    static constexpr const char* ON_LOCK_WILD = "FeatureEvent.ON_LOCK_WILD";
};

}  // namespace Korvane::Slot::Thimbrel
