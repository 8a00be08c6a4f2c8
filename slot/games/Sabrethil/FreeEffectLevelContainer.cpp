#include "slot/games/Sabrethil/FreeEffectLevelContainer.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(FreeEffectLevelContainer, "FreeEffectLevelContainer") {
    type.Base<ISetting>()
        .Field("freeEffectLevel_01", &FreeEffectLevelContainer::freeEffectLevel_01)
        .Field("freeEffectLevel_02", &FreeEffectLevelContainer::freeEffectLevel_02);
}
