#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Drosmere {

class SymbolView_Drosmere;

// Keeps every reel symbol of the game and hides their multiplier boxes when a box bursts or the
// wilds take new multipliers.
class SymbolViewMediator_Drosmere : public IMediator {
public:
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;       // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected
    std::vector<engine::Ref<SymbolView_Drosmere>> views;

    void Register(IView* view) override;
    void CloseSymboliMultiplier();
    int32_t GetWildMultiplierByID(int32_t id) const;
    GameState GetCurGameState() const;
};

}  // namespace Korvane::Slot::Drosmere
