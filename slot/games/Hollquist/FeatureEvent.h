#pragma once

namespace Korvane::Slot::Hollquist {

struct FeatureEvent {
    // The feature model holds the new spin's lock grid.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
};

}  // namespace Korvane::Slot::Hollquist
