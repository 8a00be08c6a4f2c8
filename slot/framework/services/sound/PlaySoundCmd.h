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

// Puts the main music on at full volume.
class SwitchMainBGMCmd : public ICommand {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string mainBGM;

    void Execute(engine::Behaviour* host) override;
};

// Starts the scrolling music silently, ready for a count-up.
class SwitchScrollingBGMCmd : public ICommand {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string scrollingBGM;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
