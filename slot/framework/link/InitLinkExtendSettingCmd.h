#pragma once

#include "engine/tween/Tween.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class GameStateProxy;
class InitProxy;
class LinkProxy;

// At the start of a base or free scene: reads the feature's setting from the init reply and has
// the reels take its value strip. Back from the feature in a free game, the free music plays
// again and the scene goes on after linkToFreeDelay seconds.
class InitLinkExtendSettingCmd : public ICommand {
public:
    std::shared_ptr<LinkProxy> linkProxy;            // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::string freeBGM;
    float linkToFreeDelay = 0;

    ~InitLinkExtendSettingCmd() override;
    void Execute(engine::Behaviour* host) override;
    void Sleep() override;

private:
    engine::Tween delay_;
};

}  // namespace Korvane::Slot
