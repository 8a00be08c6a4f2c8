#pragma once

namespace Korvane::Slot::Ilvanta {

struct FeatureEvent {
    // A reel expands into a wild; FeatureProxy::expandIndex names it.
    static constexpr const char* ON_NEW_EXPAND_WILD = "FeatureEvent.ON_NEW_EXPAND_WILD";
    static constexpr const char* ON_NEW_EXPAND_WILD_COMPLETE = "FeatureEvent.ON_NEW_EXPAND_WILD_COMPLETE";
    // The round's lock record is parsed.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    static constexpr const char* ON_SHIFT_COMPLETE = "FeatureEvent.ON_SHIFT_COMPLETE";
};

}  // namespace Korvane::Slot::Ilvanta
