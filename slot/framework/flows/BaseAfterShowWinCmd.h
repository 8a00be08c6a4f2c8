#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class BalanceProxy;
class GameStateProxy;
class RecoveryProxy;
class SlotAgentProxy;
class WinProxy;

// The Base scene's AfterShowWin state: the round's win goes into the lobby's credit and the game
// waits in Idle again. A replayed round ends with a notice whose button closes the game.
class BaseAfterShowWinCmd : public ICommand {
public:
    static constexpr const char* replayOverLangID = "REPLAY_OVER";

    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    void Execute(engine::Behaviour* host) override;

private:
    void OnReplayOver(int32_t button);
};

}  // namespace Korvane::Slot
