#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// One overlay wild per cell of the twenty one-cell reels, drawn in front of the reels, that stays
// while the reel under it spins. A title's view names its mediator, which it registers with.
class CellLockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    engine::Ref<engine::GameObject> symbolPrefab;  // a SymbolView
    std::string sortingLayer = "Game2";
    int32_t sortingOrderOffset = 100;
    int32_t wildID = 0;
    std::vector<std::vector<engine::Ref<SymbolView>>> usingSymbolViews;  // [column][row]
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;

    CellLockWildView() = default;
    CellLockWildView(const CellLockWildView&) = default;

    // Builds the overlays once, hidden, one over each cell.
    void Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo);
    virtual void Show(int32_t x, int32_t y);
    void Hide(int32_t x, int32_t y);
    virtual void Clear();
    bool IsShown(int32_t x, int32_t y) const;

    // "locked wilds: reel 1 row 2, reel 3 row 4".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The title's mediator, none before injection.
    virtual IMediator* Mediator() const = 0;
    SymbolView* Overlay(int32_t x, int32_t y) const;
};

}  // namespace Korvane::Slot
