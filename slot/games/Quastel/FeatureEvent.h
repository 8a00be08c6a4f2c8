/*
 * Names the messages that drive the free game's collection from one step to the next. Mediators
 * broadcast these strings and bind their handler methods to them, so a sender and its listeners
 * share a constant and need not know each other.
 */
#pragma once

namespace Korvane::Slot::Quastel {

// The free game's collection, door by door.
struct FeatureEvent {
    static constexpr const char* REQUEST_PLAY_BACKGROUND = "FeatureEvent.Request_Play_Background";
    static constexpr const char* ON_PLAY_BACKGROUND_COMPLETE_AND_REQUEST_BGM =
        "FeatureEvent.On_Play_Background_Complete_And_Request_BGM";
    static constexpr const char* REQUEST_FEATURE = "FeatureEvent.Request_Feature";
    static constexpr const char* ON_FEATURE_COMPLETE = "FeatureEvent.On_Feature_Complete";
    // Both the shine layer and the door layer listen to this, so one broadcast starts the C2
    // sweeps and the ball flight together.
    static constexpr const char* REQUEST_FEATURE_BALL_FLY_AND_SHINE = "FeatureEvent.Request_Feature_Ball_Fly_And_Shine";
    static constexpr const char* REQUEST_FEATURE_SHINE = "FeatureEvent.Request_Feature_Shine";
    static constexpr const char* REQUEST_FEATURE_SHAKE = "FeatureEvent.Request_Feature_Shake";
    static constexpr const char* REQUEST_REEL_REPLACE_BY_GOLD_SYMBOL =
        "FeatureEvent.Request_Reel_Replace_By_Gold_Symbol";
    static constexpr const char* REQUEST_SET_BACKGOUND_ANIMATION_2 = "FeatureEvent.Request_Set_Background_Animation_2";
};

}  // namespace Korvane::Slot::Quastel
