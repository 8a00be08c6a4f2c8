/*
 * Looks up a symbol's setting by using its id as the index into symbolSettings, works out sorting
 * orders for win animations, and registers both setting types with reflection.
 */
#include "slot/framework/reels/SymbolSettingCollection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

const SymbolSetting* SymbolSettingCollection::Find(int32_t id) const {
    // An id equal to the size is already outside: with 10 settings, 9 is the last valid id.
    if (id < 0 || static_cast<size_t>(id) >= symbolSettings.size()) return nullptr;
    // Points into the vector, so the result must not be kept across a change to symbolSettings.
    return &symbolSettings[static_cast<size_t>(id)];
}

// For example, x = 2, y = 1 gives 200 + 50 + 50 = 300; one column right weighs as much as two rows
// down.
int32_t SymbolSettingCollection::GetAnimationOnTopOrder(int32_t x, int32_t y) { return 100 * x + 50 * y + 50; }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SymbolSetting, "Korvane.Slot.SymbolSetting") {
    using Korvane::Slot::SymbolSetting;
    type.Field("foreground", &SymbolSetting::foreground)
        .Field("background", &SymbolSetting::background)
        .Field("isAnimation", &SymbolSetting::isAnimation)
        .Field("keepPlaying", &SymbolSetting::keepPlaying)
        .Field("audioClipName", &SymbolSetting::audioClipName)
        .Field("layerName", &SymbolSetting::layerName)
        .Field("isLinkSymbol", &SymbolSetting::isLinkSymbol)
        .Field("passJPText", &SymbolSetting::passJPText)
        .Field("defaultHideText", &SymbolSetting::defaultHideText)
        .Field("linkTextMaterial", &SymbolSetting::linkTextMaterial);
}
ENGINE_TYPE(Korvane::Slot::SymbolSettingCollection, "Korvane.Slot.SymbolSettingCollection") {
    using Korvane::Slot::SymbolSettingCollection;
    type.Base<ISetting>()
        .Field("animationOnTop", &SymbolSettingCollection::animationOnTop)
        .Field("animatorController", &SymbolSettingCollection::animatorController)
        .Field("symbolSettings", &SymbolSettingCollection::symbolSettings);
}
