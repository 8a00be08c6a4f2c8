#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// Starts a state's effects and music without waiting for them.
class PlaySoundCmd : public ICommand {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::vector<std::string> fxNameList;
    std::string bgmName;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
