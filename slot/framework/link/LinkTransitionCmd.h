#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class ReelProxy;
class SpinProxy;

// The Transition of the base and free scenes of a game with the feature: the curtain, then the
// scene change; no lock stays on screen across a change between base and free.
class LinkTransitionCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected

    void Execute(engine::Behaviour* host) override;
    void OnShowComplete();

protected:
    // What clears the locks on a change between base and free; a game's lock grid may hear another.
    virtual const char* ResetRequest() const;
};

}  // namespace Korvane::Slot
