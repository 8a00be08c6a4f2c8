#pragma once

namespace Korvane::Slot::Brevanor {

struct FeatureEvent {
    // The feature model holds the new round's record.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    // A stage opens: the sword row shows the stages played and granted.
    static constexpr const char* REQUEST_SHOW_CURRENT_ROUND_UI_SWORD =
        "FeatureEvent.REQUEST_SHOW_CURRENT_ROUND_UI_SWORD";
    static constexpr const char* REQUEST_SHOW_LOCK_WILD = "FeatureEvent.REQUEST_SHOW_LOCK_WILD";
    // The spin button during the wilds' show: they take their places at once.
    static constexpr const char* REQUEST_EMG_SHOW_LOCK = "FeatureEvent.REQUEST_EMG_SHOW_LOCK";
    static constexpr const char* ON_SHOW_LOCK_WILD_COMPLETE = "FeatureEvent.ON_SHOW_LOCK_WILD_COMPLETE";
    // Scatters added stages: their swords and numbers play.
    static constexpr const char* REQUEST_SHOW_SWORD_ROUND_FEATURE = "FeatureEvent.REQUEST_SHOW_SWORD_ROUND_FEATURE";
    static constexpr const char* ON_SHOW_SWORD_ROUND_FEATURE_COMPLETE =
        "FeatureEvent.ON_SHOW_SWORD_ROUND_FEATURE_COMPLETE";
};

}  // namespace Korvane::Slot::Brevanor
