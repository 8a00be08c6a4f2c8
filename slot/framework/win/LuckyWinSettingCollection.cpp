#include "slot/framework/win/LuckyWinSettingCollection.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::LuckyWinSettingCollection, "Korvane.Slot.LuckyWinSettingCollection") {
    using Korvane::Slot::LuckyWinSettingCollection;
    type.Base<ISetting>()
        .Field("reelEffects_Prefab", &LuckyWinSettingCollection::reelEffects_Prefab)
        .Field("hitSound", &LuckyWinSettingCollection::hitSound)
        .Field("slowMotionSound", &LuckyWinSettingCollection::slowMotionSound)
        .Field("reelEffectAnimationName", &LuckyWinSettingCollection::reelEffectAnimationName);
}
