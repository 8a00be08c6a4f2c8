#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// Readies the base game's music and its music while the reels run.
class BaseInitAllBGMCmd : public ICommand {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string mainBGM;
    std::string scrollingBGM;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
