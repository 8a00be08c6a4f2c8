/*
 * Describes the big-win levels and their table to the engine by name, and registers both for
 * loading while the program starts. Choosing a level from a table is left to ScrollingProxy.
 */
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/bundles/RecordAsset.h"

ENGINE_TYPE(Korvane::Slot::WinScrollingSetting::ScrollingSetting, "Korvane.Slot.WinScrollingSetting+ScrollingSetting") {
    using Level = Korvane::Slot::WinScrollingSetting::ScrollingSetting;
    // The engine sees the strings, not the C++ names: a member can be renamed freely while its
    // string stays, but a new member stays unknown to the engine until it is added here.
    type.Field("multiple", &Level::multiple)
        .Field("duration", &Level::duration)
        .Field("scrollDownBarCredit", &Level::scrollDownBarCredit)
        .Field("emitterType", &Level::emitterType)
        .Field("winEffectType", &Level::winEffectType)
        .Field("canPassDuration", &Level::canPassDuration)
        .Field("pauseWhenCompleteDuration", &Level::pauseWhenCompleteDuration)
        .Field("completeToHideDuration", &Level::completeToHideDuration)
        .Field("saveToHonorWall", &Level::saveToHonorWall)
        .Field("scrollingStartSoundName", &Level::scrollingStartSoundName)
        .Field("scrollingSoundName", &Level::scrollingSoundName)
        .Field("scrollingEndSoundName", &Level::scrollingEndSoundName);
}
ENGINE_TYPE(Korvane::Slot::WinScrollingSetting, "Korvane.Slot.WinScrollingSetting") {
    // The table itself has one field, the list of levels, and its order matters because
    // ScrollingProxy searches it from the end.
    type.Base<ISetting>().Field("settings", &Korvane::Slot::WinScrollingSetting::settings);
}

namespace {
// The constant exists only so that its initialiser runs the registrations during static
// initialisation, without a call from elsewhere. Its value is not read, hence maybe_unused.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<Korvane::Slot::WinScrollingSetting::ScrollingSetting>();
    // A game bundle's tier tables, which the credit bar and the lobby's override both name.
    Korvane::RecordAsset::Register<Korvane::Slot::WinScrollingSetting>();
    return true;
}();
}  // namespace
