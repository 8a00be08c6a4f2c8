/*
 * Describes the near-win settings to the type system, so that their fields and enum values can be
 * reached by name. The rules, their collection and the two enums are registered separately, and
 * the collection holds a list of the rules.
 */
#include "slot/framework/win/LuckyWinSettingCollection.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_ENUM(Korvane::Slot::GameType, "Korvane.Slot.GameType", {{0, "LineGame"}, {1, "WayGame"}});
// The numbers repeat those of the enum in the header, so the two must change together.
ENGINE_ENUM(Korvane::Slot::LuckyWinType, "Korvane.Slot.LuckyWinType", {{0, "Count"}, {1, "Odds"}});

// The fold flag is left out, as it is editor state and not part of a rule.
ENGINE_TYPE(Korvane::Slot::LuckyWinSetting, "Korvane.Slot.LuckyWinSetting") {
    using Korvane::Slot::LuckyWinSetting;
    type.Field("symbolID", &LuckyWinSetting::symbolID)
        .Field("wildSymboID", &LuckyWinSetting::wildSymboID)
        .Field("luckyWin_Reel", &LuckyWinSetting::luckyWin_Reel)
        .Field("Reel5SpeciaHit", &LuckyWinSetting::Reel5SpeciaHit)
        .Field("SpecialSymbol", &LuckyWinSetting::SpecialSymbol)
        .Field("specialSymbolID", &LuckyWinSetting::specialSymbolID)
        .Field("specialCount", &LuckyWinSetting::specialCount);
}

// The pool of effect instances is not registered, because it is filled at run time.
ENGINE_TYPE(Korvane::Slot::LuckyWinSettingCollection, "Korvane.Slot.LuckyWinSettingCollection") {
    using Korvane::Slot::LuckyWinSettingCollection;
    type.Base<ISetting>()
        .Field("gameType", &LuckyWinSettingCollection::gameType)
        .Field("luckyWinType", &LuckyWinSettingCollection::luckyWinType)
        .Field("luckyWinSetting", &LuckyWinSettingCollection::luckyWinSetting)
        .Field("reelEffects_Prefab", &LuckyWinSettingCollection::reelEffects_Prefab)
        .Field("hitSound", &LuckyWinSettingCollection::hitSound)
        .Field("slowMotionSound", &LuckyWinSettingCollection::slowMotionSound)
        .Field("reelEffectAnimationName", &LuckyWinSettingCollection::reelEffectAnimationName);
}
