#pragma once

namespace Korvane::Slot::Crullen {

struct FeatureEvent {
    // After a free round's wins the multiplier picture turns to the coming round's.
    static constexpr const char* REQUEST_MULTIPLIER = "FeatureEvent.REQUEST_MULTIPLIER";
    static constexpr const char* ON_MULTIPLIER_COMPLETE = "FeatureEvent.ON_MULTIPLIER_COMPLETE";
    // The feature model holds the new round's records.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
};

}  // namespace Korvane::Slot::Crullen
