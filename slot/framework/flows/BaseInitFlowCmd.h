#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>
#include <vector>

namespace Korvane::Slot {

class GameStateProxy;
class InitProxy;
class RecoveryProxy;
class ReelProxy;
class SpinProxy;

// The Base scene's Init state: shows the interface, puts the reels where the game left them and
// chooses where the round goes on: a recorded spin to play, the player's first spin, or the end of
// the round a feature interrupted.
class BaseInitFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected

    void Execute(engine::Behaviour* host) override;
    // The machine's last result from the init reply, or the last cell of every strip of table 0.
    virtual void RefreshScreenSymbolByStripPos();

protected:
    // Where the reels stand when the machine has no last result: the last cell of every strip.
    virtual std::vector<int32_t> FirstStripPos() const;
    void RefreshScreenSymbolByScreen();
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
