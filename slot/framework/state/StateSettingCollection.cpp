/*
 * Finds the commands of a state by a linear search and registers the setting and collection types
 * for reflection.
 */
#include "slot/framework/state/StateSettingCollection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

// The pointer leads into the settings vector, so it holds only until that vector grows or is
// replaced.
StateSetting* StateSettingCollection::Find(GameState state) {
    for (StateSetting& setting : settings)
        if (setting.state == state) return &setting;
    return nullptr;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::StateSetting, "Korvane.Slot.StateSetting") {
    type.Base<Korvane::Slot::IStateSetting>().Field("state", &Korvane::Slot::StateSetting::state);
}
ENGINE_TYPE(Korvane::Slot::StateSettingCollection, "Korvane.Slot.StateSettingCollection") {
    type.Field("settings", &Korvane::Slot::StateSettingCollection::settings)
        .Field("searchFilter", &Korvane::Slot::StateSettingCollection::searchFilter);
}
