#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// The Free scene's Init: shows the scene, puts the strips of the first free round on the reels
// and the round counter up, then opens the start board, or goes straight to the round a
// replayed spin was left in.
class FreeInitFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected

    void Execute(engine::Behaviour* host) override;
    // Games that show other strips in their free game override it.
    virtual void SetupFreeDefaultStrip(int32_t roundIndex);

protected:
    // Where the scene goes on once it shows: the start board, or the replayed spin's round.
    virtual GameState NextState() const;
    // Where the reels stand on the free strips until the first free round stops them.
    virtual std::vector<int32_t> DefaultStripPos() const;
};

}  // namespace Korvane::Slot
