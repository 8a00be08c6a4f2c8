#pragma once

#include "slot/framework/models/GuideProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

// The reels' view of the game's models: the spin model's round in view, the init reply's base
// strips and line tables, the tutorial flag and the win shown. Auto-play has no model yet, so
// the reels never speed up.
class ReelDataSource : public IReelDataSource {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<GuideProxy> guideProxy;          // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    std::vector<int32_t> rngInfo() const override;
    // Copies of the spin model's strips: it keeps them by value.
    std::vector<ReelStrip> strips() const override;
    int32_t screenRowCount(int32_t reel) const override;
    std::vector<std::vector<int32_t>> screenSymbol() const override;
    bool isMaxTrigger() const override;
    std::vector<std::vector<int32_t>> lineTable() const override;
    std::vector<ReelStrip> baseGameStrips() const override;
    bool isInGuide() const override;
    bool haveWin() const override;
    engine::Vector2 winSymbolChangePos() const override;

private:
    const Protocol::ExecuteSetting* Settings() const;
};

}  // namespace Korvane::Slot
