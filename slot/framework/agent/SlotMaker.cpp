/*
 * Keeps the authoring tool's entries, one per string key, each holding five setting assets built
 * empty with it. GetSceneData finds or makes an entry, GetData picks one asset by kind, and
 * GetSettingName switches over the same kinds for the name prefix, so a new kind needs a case in
 * both switches and in the enum registration.
 */
#include "slot/framework/agent/SlotMaker.h"

#include "engine/reflect/EnumBuilder.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/state/StateSettingCollection.h"
#include "slot/framework/win/LuckyWinSettingCollection.h"
#include "slot/framework/win/SymbolHitSettingCollection.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

namespace Korvane::Slot {

// Copying an entry copies the pointers only, so the copy shares all five assets with its source.
SlotMaker::SceneData::SceneData()
    : stateSetting(std::make_shared<StateSettingCollection>()),
      symbolSetting(std::make_shared<SymbolSettingCollection>()),
      symbolHitSetting(std::make_shared<SymbolHitSettingCollection>()),
      luckyWinSetting(std::make_shared<LuckyWinSettingCollection>()),
      winScrollingSetting(std::make_shared<WinScrollingSetting>()) {}

// The type is erased: the caller must cast back to the class that belongs to the kind it asked
// for. The result shares ownership with the entry.
std::shared_ptr<void> SlotMaker::SceneData::GetData(SettingType type) const {
    switch (type) {
        case SettingType::State: return stateSetting;
        case SettingType::Symbol: return symbolSetting;
        case SettingType::SymbolHit: return symbolHitSetting;
        case SettingType::LuckyWin: return luckyWinSetting;
        case SettingType::WinScrolling: return winScrollingSetting;
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 5.
    return nullptr;
}

// An unknown key gains an entry, so this is not a pure lookup: a mistyped key leaves an empty
// entry behind.
SlotMaker::SceneData& SlotMaker::GetSceneData(const std::string& key) {
    if (SceneData* found = dataDictionary.Find(key)) return *found;
    dataDictionary.Add(key, SceneData());
    return dataDictionary.At(key);
}

std::string SlotMaker::GetSettingName(SettingType type) {
    switch (type) {
        case SettingType::State: return "StateSettingCollection_";
        case SettingType::Symbol: return "SymbolSettingCollection_";
        case SettingType::SymbolHit: return "SymbolHitSettingCollection_";
        case SettingType::LuckyWin: return "LuckyWinSettingCollection_";
        case SettingType::WinScrolling: return "WinScrollingSetting_";
    }
    return {};
}

}  // namespace Korvane::Slot

// The numbers repeat the enum's values by hand and must stay in step with them.
ENGINE_ENUM(Korvane::Slot::SlotMaker::SettingType, "Korvane.Slot.SlotMaker.SettingType",
            {{0, "State"}, {1, "Symbol"}, {2, "SymbolHit"}, {3, "LuckyWin"}, {4, "WinScrolling"}});

ENGINE_TYPE(Korvane::Slot::SlotMaker, "Korvane.Slot.SlotMaker") {
    using Korvane::Slot::SlotMaker;
    type.Field("sceneFlag", &SlotMaker::sceneFlag)
        .Field("scrollPos", &SlotMaker::scrollPos)
        .Field("selectSceneToolBar", &SlotMaker::selectSceneToolBar)
        .Field("selectSettingTooBar", &SlotMaker::selectSettingTooBar);
}
