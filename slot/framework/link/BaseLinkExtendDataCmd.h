#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class LinkProxy;
class SpinProxy;

// In the base or free state the spin reply arrives in: the locks of the last spin go, and the
// spin's hold-and-spin record is read. A record that cannot be played is reported and plays no
// feature; the spin's own win stands.
class BaseLinkExtendDataCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected

    void Execute(engine::Behaviour* host) override;
    void OnSpinDataSetup();

protected:
    // What clears the locks of the last spin; a game's own lock grid may hear another name.
    virtual const char* ResetRequest() const;
    // A record with the feature was handed to the model.
    virtual void OnRecordRead() {}
};

}  // namespace Korvane::Slot
