#pragma once

#include "slot/framework/flows/FreeBoardFeatureStartFlowCmd.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// The Link scene's FeatureStart: the feature's music, the locked symbols' hold-and-spin look, the
// counter and the background; the first round starts at the player's tap (by itself in a replay).
class LinkFeatureStartCmd : public FreeBoardFeatureStartFlowCmd {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string linkBGM;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
