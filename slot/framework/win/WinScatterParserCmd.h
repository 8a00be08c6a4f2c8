#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

// Finds the free-game or respin trigger among the result's special hits, has the win display
// show it, and once shown sends the game to the transition into the Free scene.
class WinScatterParserCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    // Games override these to change the trigger's cells or target scene.
    virtual WinInfo ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result);
    virtual void TriggerFreeGame(const WinInfo& win);
    virtual void TriggerRespin(const WinInfo& win);

    void OnScatterTriggerComplete();
};

}  // namespace Korvane::Slot
