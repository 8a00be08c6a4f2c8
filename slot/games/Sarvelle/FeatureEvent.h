#pragma once

namespace Korvane::Slot::Sarvelle {

struct FeatureEvent {
    // The wilds fly from the counter into the reels; the counter shows the wilds added.
    static constexpr const char* REQUEST_BALLS_FLY_AND_EXTEND = "FeatureEvent.Request_Balls_Fly_And_Extend";
    static constexpr const char* ON_BALLS_FLY_AND_EXTEND_COMPLETE = "FeatureEvent.On_Balls_Fly_And_Extend_Complete";
    // The flight asks where the counter stands; the counter answers when it has moved.
    static constexpr const char* REQUEST_CHECK_FEATURE_UI_POSITION = "FeatureEvent.Request_Check_Feature_UI_Position";
    static constexpr const char* REQUEST_CHANGE_FLYOBJECT_ORIGIN_POSITION =
        "FeatureEvent.Request_Fly_Object_Origin_Position";
};

}  // namespace Korvane::Slot::Sarvelle
