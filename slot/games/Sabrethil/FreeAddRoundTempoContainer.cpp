/*
 * Makes the count-up tempos loadable from asset data: the types describe their fields, and a
 * static initializer registers the converters for the single tempo record and for the container as
 * a shared setting.
 */
#include "slot/games/Sabrethil/FreeAddRoundTempoContainer.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/SharedSettingValue.h"

ENGINE_TYPE(Korvane::Slot::Sabrethil::AddRoundTempo, "Korvane.Slot.Sabrethil.AddRoundTempo") {
    using Korvane::Slot::Sabrethil::AddRoundTempo;
    type.Field("addRound", &AddRoundTempo::addRound)
        .Field("freeTimesAddDuration", &AddRoundTempo::freeTimesAddDuration);
}
ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeAddRoundTempoContainer, "Korvane.Slot.Sabrethil.FreeAddRoundTempoContainer") {
    type.Base<ISetting>().Field("addRoundTempo", &Korvane::Slot::Sabrethil::FreeAddRoundTempoContainer::addRoundTempo);
}

namespace {
// The variable exists for its initializer, which runs the registrations during static
// initialization, before any call from this code.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<Korvane::Slot::Sabrethil::AddRoundTempo>();
    Korvane::Slot::RegisterSharedSettingValue<Korvane::Slot::Sabrethil::FreeAddRoundTempoContainer>();
    return true;
}();
}  // namespace
