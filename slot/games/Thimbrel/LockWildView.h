#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/cellreels/CellLockWildView.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Thimbrel {

class LockWildMediator;

// One overlay wild per cell, drawn in front of the reels, that stays while the reel under it spins;
// the overlays shown in a free game are held in the order they first appeared.
class LockWildView : public CellLockWildView {
public:
    std::shared_ptr<LockWildMediator> mediator;  // injected
    static constexpr int32_t kHeld = 20;
    std::vector<engine::Ref<SymbolView>> lockWWs = std::vector<engine::Ref<SymbolView>>(kHeld);
    int32_t countWW = 0;

    // A cell already held brings every held overlay back.
    void Show(int32_t x, int32_t y) override;
    void Clear() override;
    // Every held overlay shown again, playing its idle from the start.
    void ShowWWBefore();

protected:
    IMediator* Mediator() const override;
};

}  // namespace Korvane::Slot::Thimbrel
