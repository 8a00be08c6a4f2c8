#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// Switches to the free game's music when the player closes the start board.
class FreeInitAllBGMCmd : public ICommand {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string mainBGM;
    std::string scrollingBGM;

    void Execute(engine::Behaviour* host) override;
    void SwitchMainBGM();
};

}  // namespace Korvane::Slot
