#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/winmodel/WinInfo.h"

#include <deque>
#include <memory>
#include <vector>

namespace Korvane::Slot::Ellowyn {

class ShiningRecurringMediator;

// Highlight boxes that outline the base game's winning cells, one box per reel cell.
class ShiningRecurringView : public engine::Behaviour, public IView {
public:
    static constexpr const char* SHININGANIMATION = "Base_SymbolLink";

    std::shared_ptr<ShiningRecurringMediator> mediator;  // injected
    engine::Ref<SymbolView> shiningBoxPrefab;
    engine::Ref<engine::Transform> shiningBoxRoot;
    std::vector<std::vector<engine::Ref<SymbolView>>> shiningBoxs;  // [reel][row]; empty until built
    std::deque<engine::Ref<SymbolView>> playingBoxsPool;

    ShiningRecurringView() = default;
    ShiningRecurringView(const ShiningRecurringView&) = default;

    void SetShiningSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells);
    bool ShiningSymbolInitialized() const { return !shiningBoxs.empty(); }
    // Shows the box of every cell of `wins`.
    void ShowBoxes(const std::vector<WinInfo>& wins);
    void ClearPlayingBoxs();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBox(int32_t reel, int32_t row);
};

}  // namespace Korvane::Slot::Ellowyn
