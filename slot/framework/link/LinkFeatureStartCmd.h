#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class GameStateProxy;
class RecoveryProxy;
class SlotAgentProxy;

// The Link scene's FeatureStart: the feature's music, the locked symbols' hold-and-spin look, the
// counter and the background; the first round starts at the player's tap (by itself in a replay).
class LinkFeatureStartCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxt;  // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::string linkBGM;

    void Execute(engine::Behaviour* host) override;
    void OnWaitClickBoardShow();
    void OnClickScreen();
};

}  // namespace Korvane::Slot
