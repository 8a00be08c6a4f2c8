#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// Starts the scrolling music silently, ready for a count-up.
class SwitchScrollingBGMCmd : public ICommand {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string scrollingBGM;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
