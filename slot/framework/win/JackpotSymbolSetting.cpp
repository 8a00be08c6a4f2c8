/*
 * Registers the jackpot symbol record by field name and adds a value converter for it.
 */
#include "slot/framework/win/JackpotSymbolSetting.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::JackpotSymbolSetting, "Korvane.Slot.JackpotSymbolSetting") {
    using S = Korvane::Slot::JackpotSymbolSetting;
    type.Field("foreground", &S::foreground)
        .Field("background", &S::background)
        .Field("isAnimation", &S::isAnimation)
        .Field("keepPlaying", &S::keepPlaying)
        .Field("audioClipName", &S::audioClipName)
        .Field("layerName", &S::layerName);
}

namespace {
// The lambda exists for its side effect: it registers the converter during static initialization.
// The bool is never read, hence the attribute.
[[maybe_unused]] const bool kRecord = [] {
    engine::ValueConverters::RegisterRecord<Korvane::Slot::JackpotSymbolSetting>();
    return true;
}();
}  // namespace
