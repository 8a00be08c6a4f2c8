#pragma once

#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/state/GameState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot {

class LuckyWinSettingCollection;
class StateSettingCollection;
class SymbolHitSettingCollection;
class SymbolSettingCollection;
class WinScrollingSetting;

// The authoring tool's record of a title's per-scene setting assets: which scene is being edited
// and, per scene, one asset of each kind. Nothing reads it while a game runs.
class SlotMaker {
public:
    // The kinds of per-scene asset, in the tool's tab order. Stored in the tool's asset: do not renumber.
    enum class SettingType : int32_t { State = 0, Symbol = 1, SymbolHit = 2, LuckyWin = 3, WinScrolling = 4 };

    // One scene's assets, each made empty with the entry.
    class SceneData {
    public:
        SceneData();

        // The asset of that kind; null for a value that names no kind.
        std::shared_ptr<void> GetData(SettingType type) const;

        std::shared_ptr<StateSettingCollection> stateSetting;
        std::shared_ptr<SymbolSettingCollection> symbolSetting;
        std::shared_ptr<SymbolHitSettingCollection> symbolHitSetting;
        std::shared_ptr<LuckyWinSettingCollection> luckyWinSetting;
        std::shared_ptr<WinScrollingSetting> winScrollingSetting;
    };

    GameScene sceneFlag = GameScene::Base;
    engine::OrderedMap<std::string, SceneData> dataDictionary;
    engine::Vector2 scrollPos;
    int32_t selectSceneToolBar = 0;
    int32_t selectSettingTooBar = 0;

    // The scene's entry, made on first use.
    SceneData& GetSceneData(const std::string& key);
    // The prefix of each kind's per-scene asset name ("StateSettingCollection_"); empty for a value
    // that names no kind.
    static std::string GetSettingName(SettingType type);
};

}  // namespace Korvane::Slot
