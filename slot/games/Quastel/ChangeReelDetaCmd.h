#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Quastel/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Quastel {

// When the spin's balls fill a door, redraws the reels with every M symbol of an open door gold,
// once the door has shaken, and ends the feature.
class ChangeReelDetaCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void ChangeReelSymbol();
    // The feature ended without the door's shake (no door panel in the scene): a door that fills
    // still turns the reels gold, so this command never waits for a shake that does not come.
    void OnFeatureComplete();
    // The spin's screen with the M symbols of open doors gold on every reel but the first.
    static SpinProxy::Grid GoldScreen(const SpinProxy::Grid& screen, const std::vector<int32_t>& marks);
};

}  // namespace Korvane::Slot::Quastel
