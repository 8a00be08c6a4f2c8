#pragma once

namespace Korvane::Slot::Yestrin {

struct FeatureEvent {
    // The feature model holds the new round's record.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    // A round's chilies fly to Yestrin, then the display shows the raised multiplier.
    static constexpr const char* REQUEST_GET_CHIHI = "FeatureEvent.REQUEST_GET_CHIHI";
    static constexpr const char* ON_GET_CHILI_COMPLETE = "FeatureEvent.ON_GET_CHILI_COMPLETE";
    static constexpr const char* REQUEST_PLAY_MULTIPLIER = "FeatureEvent.REQUEST_PLAY_MULTIPLIER";
    static constexpr const char* ON_PLAY_MULTIPLIER_COMPLETE = "FeatureEvent.ON_PLAY_MULTIPLIER_COMPLETE";
    // The power bonus: the same for the free game's initial multiplier.
    static constexpr const char* REQUEST_GET_POWER_CHIHI = "FeatureEvent.REQUEST_GET_POWER_CHIHI";
    static constexpr const char* ON_GET_POWER_CHILI_COMPLETE = "FeatureEvent.ON_GET_POWER_CHILI_COMPLETE";
    static constexpr const char* REQUEST_PLAY_POWER_MULTIPLIER = "FeatureEvent.REQUEST_PLAY_POWER_MULTIPLIER";
    static constexpr const char* ON_PLAY_POWER_MULTIPLIER_COMPLETE = "FeatureEvent.ON_PLAY_POWER_MULTIPLIER_COMPLETE";
};

}  // namespace Korvane::Slot::Yestrin
