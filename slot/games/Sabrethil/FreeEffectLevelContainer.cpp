#include "slot/games/Sabrethil/FreeEffectLevelContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/SharedSettingValue.h"

ENGINE_TYPE(FreeEffectLevelContainer, "FreeEffectLevelContainer") {
    type.Base<ISetting>()
        .Field("freeEffectLevel_01", &FreeEffectLevelContainer::freeEffectLevel_01)
        .Field("freeEffectLevel_02", &FreeEffectLevelContainer::freeEffectLevel_02);
}

namespace {
// The scene files write the thresholds inline on each view that reads them.
[[maybe_unused]] const bool kRegistered = [] {
    Korvane::Slot::RegisterSharedSettingValue<FreeEffectLevelContainer>();
    return true;
}();
}  // namespace
