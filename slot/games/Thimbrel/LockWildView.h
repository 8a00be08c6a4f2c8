#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Thimbrel {

class LockWildMediator;

// One overlay wild per cell, drawn in front of the reels, that stays while the reel under it spins;
// the overlays shown in a free game are held in the order they first appeared.
class LockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    engine::Ref<engine::GameObject> symbolPrefab;  // a SymbolView
    std::shared_ptr<LockWildMediator> mediator;    // injected
    std::string sortingLayer = "Game2";
    int32_t sortingOrderOffset = 100;
    int32_t wildID = 0;
    std::vector<std::vector<engine::Ref<SymbolView>>> usingSymbolViews;  // [column][row]
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    static constexpr int32_t kHeld = 20;
    std::vector<engine::Ref<SymbolView>> lockWWs = std::vector<engine::Ref<SymbolView>>(kHeld);
    int32_t countWW = 0;

    LockWildView() = default;
    LockWildView(const LockWildView&) = default;

    // Builds the overlays once, hidden, one over each cell.
    void Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo);
    // A cell already held brings every held overlay back.
    void Show(int32_t x, int32_t y);
    void Hide(int32_t x, int32_t y);
    void Clear();
    // Every held overlay shown again, playing its idle from the start.
    void ShowWWBefore();
    bool IsShown(int32_t x, int32_t y) const;

    // "locked wilds: reel 1 row 2, reel 3 row 4".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SymbolView* Overlay(int32_t x, int32_t y) const;
};

}  // namespace Korvane::Slot::Thimbrel
