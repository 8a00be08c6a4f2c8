#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/InGameJackpotProxy.h"

#include <memory>

namespace Korvane::Slot {

class InGameJackpotView;

// Asks the host for the jackpot pools, keeps the latest, and lets the meters move only while the
// base game is idle; a link spin's jackpot wins and a collect's pool restart reach them at once.
class InGameJackpotMediator : public IMediator {
public:
    engine::Ref<InGameJackpotView> view;
    std::shared_ptr<SlotAgentProxy> agentProxy;        // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;    // injected
    std::shared_ptr<InGameJackpotProxy> jackpotProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;              // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;      // injected

    // Also sets the meters' first values: a replayed spin's own pools, else the host's.
    void Register(IView* view) override;

    void JackpotInit();
    void JackpotUpdate();
    void CheckGameState();
    void UpdateJackpotTarget();
    void UpdateJPPool();

private:
    bool Replaying() const { return recoveryProxy && recoveryProxy->isReplay; }
};

}  // namespace Korvane::Slot
