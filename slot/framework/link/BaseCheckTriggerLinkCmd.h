#pragma once

#include "slot/framework/bases/ICommand.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class AutoPlayProxy;
class BalanceProxy;
class GameStateProxy;
class LinkProxy;
class RecoveryProxy;
class ReelProxy;
class SlotAgentProxy;
class SpinProxy;
class WinProxy;

// AfterShowWin of the base and free scenes: a spin with a feature to play locks its value symbols
// and changes to the Link scene; otherwise the base scene takes the win and waits in Idle (a
// replay ends with its notice).
class BaseCheckTriggerLinkCmd : public ICommand {
public:
    static constexpr const char* replayOverLangID = "REPLAY_OVER";

    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;    // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected

    void Execute(engine::Behaviour* host) override;
    void OnFirstLockCompleted();

private:
    void OnReplayOver(int32_t button);
};

}  // namespace Korvane::Slot
