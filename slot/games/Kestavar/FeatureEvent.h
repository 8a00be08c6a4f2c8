#pragma once

namespace Korvane::Slot::Kestavar {

struct FeatureEvent {
    static constexpr const char* ON_NEW_LOCK_WILD_COMPLETE = "FeatureEvent.ON_NEW_LOCK_WILD_COMPLETE";
    static constexpr const char* ON_SHIFT_COMPLETE = "FeatureEvent.ON_SHIFT_COMPLETE";
    // The feature model holds the new round's record.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
};

}  // namespace Korvane::Slot::Kestavar
