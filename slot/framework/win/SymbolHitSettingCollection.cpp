#include "slot/framework/win/SymbolHitSettingCollection.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <string>

namespace Korvane::Slot {

const SymbolHitSetting* SymbolHitSettingCollection::GetSymbolSettingBySymbolID(int32_t id) const {
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.symbolID == id) return &setting;
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.wildID == id) return &setting;
    engine::Log::Warning("Korvane.Slot.SymbolHitSettingCollection",
                         "<color=red>Can not find any hit setting : " + std::to_string(id) + "</color>");
    return nullptr;
}

std::vector<const SymbolHitSetting*> SymbolHitSettingCollection::GetSymbolSettingsBySymbolID(int32_t id) const {
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.symbolID == id) return {&setting};
    std::vector<const SymbolHitSetting*> wilds;
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.wildID == id) wilds.push_back(&setting);
    return wilds;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SymbolHitSettingCollection, "Korvane.Slot.SymbolHitSettingCollection") {
    using Korvane::Slot::SymbolHitSettingCollection;
    type.Base<ISetting>()
        .Field("animatorController", &SymbolHitSettingCollection::animatorController)
        .Field("ReelCount", &SymbolHitSettingCollection::ReelCount);
}
