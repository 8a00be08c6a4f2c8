#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// Gives the base game's small win levels (multiples below `underMultiple`) the count-up sounds
// of this command.
class ChangeWinScrollingSoundCmd : public ICommand {
public:
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::string scrollingSoundName;
    std::string scrollingEndSoundName;
    float underMultiple = 20;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
