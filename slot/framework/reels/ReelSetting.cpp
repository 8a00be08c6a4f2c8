/*
 * Registers the reel tuning values and the reel states with the reflection system, so both can be
 * reached by name.
 */
#include "slot/framework/reels/ReelSetting.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelState.h"

// Each number is paired with a state name by hand, so a change to ReelState's values has to be
// repeated here.
ENGINE_ENUM(Korvane::Slot::ReelState, "Korvane.Slot.ReelState",
            {{0, "Idle"}, {1, "Rolling"}, {2, "CanStop"}, {3, "EmgStop"}});
ENGINE_TYPE(Korvane::Slot::ReelSetting, "Korvane.Slot.ReelSetting") {
    using Korvane::Slot::ReelSetting;
    // The strings are separate from the members, so renaming a member does not rename its
    // registered field. Start and end speeds are fractions: the default 0.4 of 19.2 is 7.68 cells
    // per second.
    type.Base<ISetting>()
        .Field("symbolSize", &ReelSetting::symbolSize)
        .Field("normalSpeed", &ReelSetting::normalSpeed)
        .Field("slowSpeed", &ReelSetting::slowSpeed)
        .Field("firstPassCount", &ReelSetting::firstPassCount)
        .Field("passCount", &ReelSetting::passCount)
        .Field("slowPassCount", &ReelSetting::slowPassCount)
        .Field("emgStopSpeedMultiple", &ReelSetting::emgStopSpeedMultiple)
        .Field("dampingDuration", &ReelSetting::dampingDuration)
        .Field("slowDampingDuration", &ReelSetting::slowDampingDuration)
        .Field("finalSlowSpeed", &ReelSetting::finalSlowSpeed)
        .Field("decreaseSlowCount", &ReelSetting::decreaseSlowCount)
        .Field("enableAccelerate", &ReelSetting::enableAccelerate)
        .Field("reelStartSpeed", &ReelSetting::reelStartSpeed)
        .Field("reelEndSpeed", &ReelSetting::reelEndSpeed)
        .Field("reelStartAcceleratePass", &ReelSetting::reelStartAcceleratePass)
        .Field("reelEndDeceleratePass", &ReelSetting::reelEndDeceleratePass);
}
