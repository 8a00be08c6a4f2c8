#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>
#include <vector>

namespace Korvane::Slot::Ellowyn {

class ReplaceSymbolControlView;

// Plays each clearing of the chain on the overlay: the reels take the next screen at once while
// the overlay shatters the old cells and drops the new symbols in.
class ReplaceSymbolControlMediator : public KeptViewMediator<IMediator, ReplaceSymbolControlView> {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void SetReplaceSymbol();
    // A free game left in play comes back with the cells its earlier clearings darkened.
    void OnFreeGameResume();
    void StartDoReelSymbolEffect();
    void QuikeResetBackground();
    void ResetBackground();
    // The overlay's reports.
    void OnReelSymbolEffectEnd(const std::vector<engine::Vector2>& hits);
    void OnClearSymbolBackgroundEnd();

private:
    void ToggleReelSymbol(const engine::Vector2& cell, bool visible);
};

}  // namespace Korvane::Slot::Ellowyn
