#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class BalanceProxy;
class GameStateProxy;
class LinkProxy;
class SpinProxy;
class WinProxy;

// After ShowScatter: keeps the feature's win apart while it is still to be played (the spin shows
// its line win first) and shows the total, feature included, once the scene is back from it.
class WinBalanceCmd_Link : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected

    void Execute(engine::Behaviour* host) override;

private:
    void SplitBase(bool spinEnded, bool pending);
    void SplitFree(bool spinEnded, bool pending);
};

}  // namespace Korvane::Slot
