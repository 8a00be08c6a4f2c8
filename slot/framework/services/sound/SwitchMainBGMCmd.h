#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// Puts the main music on at full volume.
class SwitchMainBGMCmd : public ICommand {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string mainBGM;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
