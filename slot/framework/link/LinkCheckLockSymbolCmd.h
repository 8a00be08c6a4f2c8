#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class LinkProxy;

// After a round's cells have stopped: a new lock sets the counter back to 3 and plays the game's
// lock effect, a round without one uses a respin; with no respin left or a full grid the counter
// makes way for the collect board. An effect or board nobody shows does not hold the round up.
class LinkCheckLockSymbolCmd : public ICommand {
public:
    std::shared_ptr<LinkProxy> linkProxy;  // injected

    void Execute(engine::Behaviour* host) override;

protected:
    virtual const char* LockEffectRequest() const;
    virtual const char* LockEffectDone() const;
    // The round's locks are shown: the round ends, or waits for the counter to make way.
    virtual void OnLockEffectComplete();
    void OnShowCollectBoardComplete();

private:
    friend struct LinkCheckLockSymbolCmdType;
};

}  // namespace Korvane::Slot
