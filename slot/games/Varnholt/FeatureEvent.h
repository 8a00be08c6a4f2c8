#pragma once

namespace Korvane::Slot::Varnholt {

struct FeatureEvent {
    // The transit reels take the screen the reels show.
    static constexpr const char* REQUEST_UPDATE_SYMBOL = "FeatureEvent.REQUEST_UPDATE_SYMBOL";
    // A swap round: the special symbols light, then the reels swap; then, after the wins, back.
    static constexpr const char* REQUEST_SHOW_SPECIAL_SYMBOL = "FeatureEvent.REQUEST_SHOW_SPECIAL_SYMBOL";
    static constexpr const char* REQUEST_REEL_FRIST_CHANGE = "FeatureEvent.REQUEST_REEL_FRIST_CHANGE";
    static constexpr const char* ON_REEL_FRIST_CHANGE_COMPLETE = "FeatureEvent.ON_REEL_FRIST_CHANGE_RESULT_COMPLETE";
    static constexpr const char* REQUEST_REEL_CHANGE_BACK = "FeatureEvent.REQUEST_REEL_CHANGE_BACK";
    static constexpr const char* ON_REEL_CHANGE_BACK_COMPLETE = "FeatureEvent.ON_REEL_CHANGE_BACK_RESULT_COMPLETE";
    static constexpr const char* REQUEST_PLAY_BACKGROUND_EFFECT = "FeatureEvent.REQUEST_PLAY_BACKGROUND_EFFECT";
    // The feature model holds the new round's record.
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
};

}  // namespace Korvane::Slot::Varnholt
